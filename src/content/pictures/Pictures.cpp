/*
 * Builds pictures on demand and keeps them in one process-wide cache keyed by name. A request
 * first brings its argument into range, then forms the key, then goes through Cached, which either
 * paints on the calling thread or waits for the thread already painting that key. The Ahead
 * functions queue ordinary requests for a few background threads, so their results land in the
 * same maps. One mutex guards the maps, the queue and the painter bookkeeping, and it must not be
 * held while a picture is painted.
 */
#include "content/pictures/Pictures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/pictures/IconArt.h"
#include "content/pictures/PictureCanvas.h"
#include "content/pictures/PicturePainters.h"
#include "platform/core/Log.h"

namespace bw {
namespace {

constexpr int kMaxRadius = 256;
constexpr size_t kMostPainters = 8;
// Straight pixels left between the corners of a rounded rectangle, which a nine-slice can stretch.
constexpr int kStretchPx = 2;

// A picture is stored as soon as someone starts painting it, so that others asking meanwhile wait for
// that one instead of painting it again.
template <typename T>
using Pending = std::shared_future<std::shared_ptr<T>>;

// Members are destroyed in reverse order, and a future from std::async blocks in its destructor
// until its thread ends. A painter still running at exit uses the mutex, the queue, the count and
// the maps, so these must all stay declared before the futures.
struct Cache {
    std::mutex mutex;
    std::map<std::string, Pending<Sprite>> sprites;
    std::map<std::string, Pending<Texture>> textures;
    // Pictures to paint ahead, and the few painters that take them in turn; last, so that they are
    // finished before the maps go at exit.
    std::deque<std::function<void()>> toPaint;
    // Raised when a painter is started, not when it begins to run, and lowered by the painter
    // itself; both happen under the mutex.
    size_t painters = 0;  // running
    std::vector<std::future<void>> ahead;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The first caller for a key puts an unfulfilled future in the map and paints; later callers find
// that entry and block on it. The map must be one of TheCache()'s, since that is the mutex taken
// here. A make function may request other pictures, but not its own key: it would wait for itself
// forever.
template <typename T>
std::shared_ptr<T> Cached(std::map<std::string, Pending<T>>& map, const std::string& key,
                          const std::function<std::shared_ptr<T>()>& make) {
    std::promise<std::shared_ptr<T>> promise;
    Pending<T> painting;
    bool mine = false;
    {
        std::lock_guard lock(TheCache().mutex);
        // When the key is already there, emplace leaves the entry alone and fresh is false, so
        // this caller's own promise goes unused.
        auto [it, fresh] = map.emplace(key, Pending<T>());
        if (fresh) it->second = promise.get_future().share();
        // A copy is taken under the lock because the wait happens after it is released, when
        // ClearCache may already have erased the entry.
        painting = it->second;
        mine = fresh;
    }
    if (!mine) return painting.get();
    // Painted outside the lock, so that pictures (and the pictures they are made of) can be painted side
    // by side.
    std::shared_ptr<T> made = make();
    // Wakes the waiting callers, and from here on the map entry answers at once.
    promise.set_value(made);
    return made;
}

SpritePtr CachedSprite(const std::string& key, const std::function<SpritePtr()>& make) {
    return Cached(TheCache().sprites, key, make);
}

TexturePtr CachedTexture(const std::string& key, const std::function<TexturePtr()>& make) {
    return Cached(TheCache().textures, key, make);
}

SpritePtr MakeSprite(const std::string& name, TexturePtr texture, glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    // The size is read before the texture is moved into the sprite below; after the move the
    // pointer would be null.
    sprite->rect = glm::vec4(0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height));
    sprite->border = border;
    sprite->texture = std::move(texture);
    return sprite;
}

// Runs a painter on a new canvas and sets the sampling flags. Mipmaps are turned on for whatever
// comes through here, while repeat is set just for pictures whose edges meet. RoundedRect, Circle,
// Pill and Gradient call ToTexture directly and so skip these settings.
TexturePtr Painted(const std::string& name, int width, int height, const std::function<void(PictureCanvas&)>& paint,
                   bool tileable = false) {
    PictureCanvas canvas(width, height);
    paint(canvas);
    TexturePtr texture = canvas.ToTexture(name);
    texture->mipmaps = true;
    texture->repeat = tileable;
    return texture;
}

// An identifier in [0, count), or 0 with a log line.
int CheckedIdentifier(const char* what, int identifier, int count) {
    if (identifier >= 0 && identifier < count) return identifier;
    log::Warning(std::string("Pictures: ") + what + " identifier " + std::to_string(identifier) + " out of [0, " +
                 std::to_string(count) + "), showing 0");
    return 0;
}

int ClampRadius(int radiusPx) {
    if (radiusPx < 1 || radiusPx > kMaxRadius) {
        log::Warning("Pictures: rounded rect radius " + std::to_string(radiusPx) + " px out of [1, " +
                     std::to_string(kMaxRadius) + "], clamped");
    }
    return std::clamp(radiusPx, 1, kMaxRadius);
}

// Colours are rounded to 8 bits a channel, so near-equal ones share a key: 0.501 and 0.502 both
// become 128. The picture is then painted with the colours of whoever asked first. Values outside
// [0, 1] are clamped in the key.
std::string ColorKey(glm::vec4 c) {
    const glm::u8vec4 b = glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
    return std::to_string(b.r) + "," + std::to_string(b.g) + "," + std::to_string(b.b) + "," + std::to_string(b.a);
}

}  // namespace

int Pictures::ShadowMarginPx(int radiusPx, bool shadow) {
    const int r = std::clamp(radiusPx, 1, kMaxRadius);
    // The integer division makes the margin grow in steps: radius 3 gives 8, radius 40 gives 18
    // and the largest, 256, gives 72.
    return shadow ? 8 + r / 4 : 1;
}

SpritePtr Pictures::RoundedRect(int radiusPx, bool shadow) {
    // Clamped before the name is built, so radius 0 and radius 1 share one cached picture.
    const int r = ClampRadius(radiusPx);
    const std::string name = "RoundedRect" + std::to_string(r) + (shadow ? "Shadow" : "");
    // Capturing by reference works here and in the functions below because Cached calls the lambda
    // before it returns, or not at all.
    return CachedSprite(name, [&] {
        const int margin = ShadowMarginPx(r, shadow);
        // For radius 40 with shadow the margin is 18, so the side is 2 * 58 + 2 = 118. The borders
        // below are 58 each, which leaves exactly the 2 stretch pixels between them.
        const int side = 2 * (margin + r) + kStretchPx;
        PictureCanvas canvas(side, side);
        const float half = static_cast<float>(side) * 0.5f;
        const Shape box =
            Shape::RoundedBox(glm::vec2(half), glm::vec2(half - static_cast<float>(margin)), static_cast<float>(r));
        if (shadow) {
            const float m = static_cast<float>(margin);
            // Offset and softness are fractions of the margin that add up to 0.9 of it, so both
            // scale with the radius. Raising them without widening the margin risks cutting the
            // shadow off at the edge of the picture.
            canvas.Shadow(box, glm::vec2(0.0f, m * 0.3f), m * 0.6f, Hex(0x4A2F5A, 0.28f));
        }
        canvas.Fill(box, Hex(0xFFFFFF));
        const float border = static_cast<float>(margin + r);
        return MakeSprite(name, canvas.ToTexture(name), glm::vec4(border));
    });
}

SpritePtr Pictures::Circle() {
    return CachedSprite("Circle", [] {
        PictureCanvas canvas(128, 128);
        // Radius 63 about the centre 64 leaves one clear pixel at the rim for the soft edge.
        canvas.Fill(Shape::Circle(glm::vec2(64.0f), 63.0f), Hex(0xFFFFFF));
        return MakeSprite("Circle", canvas.ToTexture("Circle"), glm::vec4(0.0f));
    });
}

SpritePtr Pictures::Pill() {
    return CachedSprite("Pill", [] {
        PictureCanvas canvas(256, 128);
        canvas.Fill(Shape::Capsule(glm::vec2(64.0f, 64.0f), glm::vec2(192.0f, 64.0f), 63.0f), Hex(0xFFFFFF));
        // Borders of 64 at top and bottom use up the whole height of 128, so the stretchable part
        // is the 128 columns between the round ends.
        return MakeSprite("Pill", canvas.ToTexture("Pill"), glm::vec4(64.0f));
    });
}

SpritePtr Pictures::Gradient(glm::vec4 top, glm::vec4 bottom) {
    const std::string name = "Gradient" + ColorKey(top) + "-" + ColorKey(bottom);
    return CachedSprite(name, [&] {
        PictureCanvas canvas(4, 256);
        // The gradient runs between the centres of the first and last pixel rows, so those rows
        // get the two colours themselves.
        canvas.FillAll(Paint::Linear(glm::vec2(0.0f, 0.5f), top, glm::vec2(0.0f, 255.5f), bottom));
        return MakeSprite(name, canvas.ToTexture(name), glm::vec4(0.0f));
    });
}

SpritePtr Pictures::Icon(IconId id) {
    int index = static_cast<int>(id);
    if (index < 0 || index >= kIconCount) {
        log::Warning("Pictures: unknown icon " + std::to_string(index) + ", showing the star");
        // Replaced before the name is formed, so unknown icons reuse the star's cache entry
        // instead of adding their own.
        index = static_cast<int>(IconId::Star);
    }
    const std::string name = "Icon" + std::to_string(index);
    return CachedSprite(name, [&] {
        TexturePtr texture =
            Painted(name, kIconSize, kIconSize, [&](PictureCanvas& c) { PaintIcon(static_cast<IconId>(index), c); });
        return MakeSprite(name, std::move(texture), glm::vec4(0.0f));
    });
}

SpritePtr Pictures::Mascot(MascotMood mood) {
    int index = static_cast<int>(mood);
    if (index < 0 || index >= kMascotMoodCount) {
        log::Warning("Pictures: unknown mascot mood " + std::to_string(index) + ", showing Happy");
        index = 0;
    }
    const std::string name = "Mascot" + std::to_string(index);
    return CachedSprite(name, [&] {
        TexturePtr texture = Painted(name, kMascotSize, kMascotSize,
                                     [&](PictureCanvas& c) { PaintMascot(static_cast<MascotMood>(index), c); });
        return MakeSprite(name, std::move(texture), glm::vec4(0.0f));
    });
}

SpritePtr Pictures::LoadingBackground(int index) {
    // The added count brings negative indices into range: with 4 scenes, -1 gives -1, then 3, then
    // 3.
    const int wrapped = ((index % kLoadingBackgroundCount) + kLoadingBackgroundCount) % kLoadingBackgroundCount;
    const std::string name = "LoadingBackground" + std::to_string(wrapped);
    return CachedSprite(name, [&] {
        TexturePtr texture = Painted(name, kLoadingBackgroundWidth, kLoadingBackgroundHeight, [&](PictureCanvas& c) {
            // 720 / 540 is 4/3, and 960 units times 4/3 fill the height of 1280. A new picture
            // size must keep this proportion or the scene no longer fits.
            c.SetUnitScale(static_cast<float>(kLoadingBackgroundWidth) / kLoadingBackgroundUnitsWide);
            PaintLoadingBackground(wrapped, c);
        });
        return MakeSprite(name, std::move(texture), glm::vec4(0.0f));
    });
}

TexturePtr Pictures::Glitter() {
    return CachedTexture("Glitter", [] { return Painted("Glitter", 256, 256, PaintGlitter, true); });
}

TexturePtr Pictures::Fur() {
    return CachedTexture("Fur", [] { return Painted("Fur", 256, 256, PaintFur, true); });
}

TexturePtr Pictures::SoapGrain() {
    return CachedTexture("SoapGrain", [] { return Painted("SoapGrain", 256, 256, PaintSoapGrain, true); });
}

TexturePtr Pictures::SandCut() {
    return CachedTexture("SandCut", [] { return Painted("SandCut", 256, 256, PaintSandCut, true); });
}

TexturePtr Pictures::SandGrain() {
    return CachedTexture("SandGrain", [] { return Painted("SandGrain", 256, 256, PaintSandGrain, true); });
}

TexturePtr Pictures::PhoneScreen(PhoneScreenState state) {
    int index = static_cast<int>(state);
    // Cracked serves as the upper bound, so a state added after it must replace it here.
    if (index < 0 || index > static_cast<int>(PhoneScreenState::Cracked)) {
        log::Warning("Pictures: unknown phone screen state " + std::to_string(index) + ", showing Normal");
        index = 0;
    }
    const std::string name = "PhoneScreen" + std::to_string(index);
    return CachedTexture(name, [&] {
        return Painted(name, 256, 512,
                       [&](PictureCanvas& c) { PaintPhoneScreen(static_cast<PhoneScreenState>(index), c); });
    });
}

TexturePtr Pictures::SoftShadow() {
    return CachedTexture("SoftShadow", [] {
        return Painted("SoftShadow", 128, 128, [](PictureCanvas& c) {
            // Radius 34 plus softness 26 makes 60, inside the 64 pixels from the centre to the
            // edge.
            c.Shadow(Shape::Circle(glm::vec2(64.0f), 34.0f), glm::vec2(0.0f), 26.0f, Hex(0x2E1F38, 0.55f));
        });
    });
}

SpritePtr Pictures::ToyCard(GameModes mode, int identifier) {
    int modeIndex = static_cast<int>(mode);
    if (modeIndex < 0 || modeIndex >= kGameModeCount) {
        log::Warning("Pictures: unknown game mode " + std::to_string(modeIndex) + ", showing soap toys");
        modeIndex = 0;
    }
    const int id = CheckedIdentifier("toy", identifier, kToysPerMode);
    // The dash keeps keys apart that would otherwise run together, such as mode 1 with toy 12 and
    // mode 11 with toy 2.
    const std::string name = "ToyCard" + std::to_string(modeIndex) + "-" + std::to_string(id);
    return CachedSprite(name, [&] {
        TexturePtr texture = Painted(name, kRewardCardSize, kRewardCardSize,
                                     [&](PictureCanvas& c) { PaintToyCard(static_cast<GameModes>(modeIndex), id, c); });
        return MakeSprite(name, std::move(texture), glm::vec4(0.0f));
    });
}

namespace {

// Takes the next picture to paint ahead until none is left.
void PaintQueued() {
    // The painter signs off under the same lock that showed it an empty queue. PaintAhead
    // therefore either adds its jobs before that look, and they are taken, or sees the lowered
    // count and starts a new painter.
    for (;;) {
        std::function<void()> paint;
        {
            std::lock_guard lock(TheCache().mutex);
            if (TheCache().toPaint.empty()) {
                --TheCache().painters;
                return;
            }
            paint = std::move(TheCache().toPaint.front());
            TheCache().toPaint.pop_front();
        }
        // The lock must be released by now: the job goes through Cached, which takes the same
        // mutex, and std::mutex cannot be locked twice by one thread.
        paint();
    }
}

// Queued for a few painting threads, in order. A handful of threads paint as fast as a hundred would,
// and every thread keeps memory of its own that is given back late.
void PaintAhead(const std::vector<std::function<void()>>& pictures) {
    // hardware_concurrency may return 0 when the number is unknown, which the clamp turns into 1;
    // a machine with 16 threads gets 8.
    const size_t painters = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostPainters);
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.toPaint.insert(cache.toPaint.end(), pictures.begin(), pictures.end());
    // Finished futures are dropped here so that the list does not grow with each call. Unfinished
    // ones must stay, as destroying one would block on its painter while this function holds the
    // mutex the painter needs.
    std::erase_if(cache.ahead, [](const std::future<void>& done) {
        return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Tops up to the limit, counting painters still running from an earlier call. The new threads
    // wait at the mutex until this function returns.
    for (; cache.painters < painters; ++cache.painters)
        cache.ahead.push_back(std::async(std::launch::async, PaintQueued));
}

}  // namespace

std::vector<std::shared_future<SpritePtr>> Pictures::PaintToyCardsAhead() {
    std::vector<std::function<void()>> jobs;
    std::vector<std::shared_future<SpritePtr>> cards;
    for (int m = 0; m < kGameModeCount; ++m) {
        for (int id = 0; id < kToysPerMode; ++id) {
            // The task sits behind a shared_ptr because std::function needs a copyable callable
            // and packaged_task can only be moved.
            auto card = std::make_shared<std::packaged_task<SpritePtr()>>(
                [m, id] { return ToyCard(static_cast<GameModes>(m), id); });
            // The card for mode m and toy id ends up at index m * kToysPerMode + id. The future is
            // taken before the job is queued, and dropping it does not block, unlike one from
            // std::async.
            cards.push_back(card->get_future().share());
            jobs.emplace_back([card] { (*card)(); });
        }
    }
    PaintAhead(jobs);
    return cards;
}

void Pictures::PaintInterfaceAhead() {
    std::vector<std::function<void()>> pictures;
    // The returned pictures are thrown away; the cache keeps them for later requests. If the scene
    // asks for one first, the queued job just finds or awaits that entry.
    for (int i = 0; i < kIconCount; ++i) pictures.emplace_back([i] { Icon(static_cast<IconId>(i)); });
    for (int i = 0; i < kMascotMoodCount; ++i) pictures.emplace_back([i] { Mascot(static_cast<MascotMood>(i)); });
    for (TexturePtr (*texture)() : {Glitter, Fur, SoapGrain, SandGrain, CardBack, CardFront})
        pictures.emplace_back([texture] { texture(); });
    // Kept out of the loop above because it returns a sprite, while that list holds functions
    // returning textures.
    pictures.emplace_back([] { WheelDisc(); });
    for (int i = 0; i < kThemeCount; ++i) {
        pictures.emplace_back([i] { KnifeCard(i); });
        pictures.emplace_back([i] { PlatformCard(i); });
    }
    PaintAhead(pictures);
}

SpritePtr Pictures::KnifeCard(int identifier) {
    // The checked identifier forms the key, so a bad one shares picture 0 rather than being cached
    // under its own name.
    const int id = CheckedIdentifier("knife", identifier, kThemeCount);
    const std::string name = "KnifeCard" + std::to_string(id);
    return CachedSprite(name, [&] {
        TexturePtr texture =
            Painted(name, kRewardCardSize, kRewardCardSize, [&](PictureCanvas& c) { PaintKnifeCard(id, c); });
        return MakeSprite(name, std::move(texture), glm::vec4(0.0f));
    });
}

SpritePtr Pictures::WheelDisc() {
    return CachedSprite("WheelDisc", [] {
        TexturePtr texture = Painted("WheelDisc", kWheelDiscSize, kWheelDiscSize, PaintWheelDisc);
        return MakeSprite("WheelDisc", std::move(texture), glm::vec4(0.0f));
    });
}

TexturePtr Pictures::CardBack() {
    return CachedTexture("CardBack",
                         [] { return Painted("CardBack", kCardBackWidth, kCardBackHeight, PaintCardBack); });
}

TexturePtr Pictures::CardFront() {
    return CachedTexture("CardFront",
                         [] { return Painted("CardFront", kCardBackWidth, kCardBackHeight, PaintCardFront); });
}

TexturePtr Pictures::PlatformCard(int identifier) {
    const int id = CheckedIdentifier("platform", identifier, kThemeCount);
    const std::string name = "PlatformCard" + std::to_string(id);
    return CachedTexture(name, [&] {
        return Painted(name, kRewardCardSize, kRewardCardSize, [&](PictureCanvas& c) { PaintPlatformCard(id, c); });
    });
}

TexturePtr Pictures::EnvironmentCard(int identifier) {
    const int id = CheckedIdentifier("environment", identifier, kThemeCount);
    const std::string name = "EnvironmentCard" + std::to_string(id);
    return CachedTexture(name, [&] {
        return Painted(name, kRewardCardSize, kRewardCardSize, [&](PictureCanvas& c) { PaintEnvironmentCard(id, c); });
    });
}

// Leaves the queue and the painters alone, so jobs still waiting will fill the maps again
// afterwards. A picture being painted right now still reaches those waiting for it, but a new
// request for it paints it a second time.
void Pictures::ClearCache() {
    std::lock_guard lock(TheCache().mutex);
    TheCache().sprites.clear();
    TheCache().textures.clear();
}

}  // namespace bw
