#include "customise/Screenshot.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/GalleryManager.h"
#include "customise/ToyShelf.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStore.h"
#include "platform/time/Time.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A pixel of colour C and coverage a shows a C over black and a C + (1 - a) over white.
glm::u8vec4 Unblend(glm::u8vec4 black, glm::u8vec4 white) {
    const float a = (static_cast<float>(black.r) - static_cast<float>(white.r)) / 255.0f + 1.0f;
    if (a <= 0.0f) return {0, 0, 0, 0};
    const glm::vec3 colour = glm::vec3(black) / 255.0f / a;
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(a)};
}

// A picture drawn smaller is filtered and mipmapped: its clear pixels take the colour of an opaque
// neighbour, this many pixels deep, so that the filter pulls no black into the toy's outline.
constexpr int kBleedDepth = 8;

void BleedColourIntoClear(Texture& picture) {
    const int w = picture.width;
    const int h = picture.height;
    std::vector<uint8_t> coloured(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = picture.pixels[i * 4 + 3] > 0 ? 1 : 0;
    std::vector<size_t> reached;
    const auto from = [&](int x, int y) -> const uint8_t* {
        if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        return coloured[i] ? &picture.pixels[i * 4] : nullptr;
    };
    for (int pass = 0; pass < kBleedDepth; ++pass) {
        reached.clear();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                if (coloured[i]) continue;
                const uint8_t* near = from(x - 1, y);
                if (!near) near = from(x + 1, y);
                if (!near) near = from(x, y - 1);
                if (!near) near = from(x, y + 1);
                if (!near) continue;
                std::copy(near, near + 3, &picture.pixels[i * 4]);
                reached.push_back(i);
            }
        }
        if (reached.empty()) return;
        for (size_t i : reached) coloured[i] = 1;
    }
}

TexturePtr ShotTexture(int width, int height) {
    auto shot = std::make_shared<Texture>();
    shot->name = "IconShot";
    shot->renderTexture = true;
    shot->Resize(width, height);
    return shot;
}

}  // namespace

Screenshot::Screenshot(const Screenshot& other)
    : Cloneable(other),
      ScreenshotCam(other.ScreenshotCam),
      DLight(other.DLight),
      Snd(other.Snd),
      GalMgr(other.GalMgr),
      Capture(other.Capture) {}

Screenshot::~Screenshot() { JoinWriter(); }

void Screenshot::OnDestroy() { JoinWriter(); }

void Screenshot::JoinWriter() {
    if (thread.joinable()) thread.join();
}

Texture Screenshot::TransparentFromShots(const Texture& black, const Texture& white) {
    Texture result;
    result.name = "ToyIcon";
    if (black.width != white.width || black.height != white.height) {
        log::Error("Icon: the two shots differ in size, no picture");
        return result;
    }
    result.Resize(black.width, black.height);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x)
            result.SetPixel(x, y, Unblend(black.GetPixel(x, y), white.GetPixel(x, y)));
    }
    BleedColourIntoClear(result);
    return result;
}

int32_t Screenshot::NewIdentifier() const {
    // Drawn again while taken, so that no two saved toys share an icon file.
    for (;;) {
        const int32_t id = Random::Range(kIdentifierMin, kIdentifierEnd);
        // An icons folder that cannot be looked into hides no picture: the write says what is wrong.
        std::error_code unknown;
        const bool used = ToyShelf::SavedToyWithIcon(id) != nullptr || std::filesystem::exists(IconPath(id), unknown);
        if (!used) return id;
    }
}

int32_t Screenshot::TakeIconSnap() {
    DoneCapturing = false;
    const int32_t id = NewIdentifier();
    StartRoutine(CaptureTransparentScreenshot(kIconSize, kIconSize, IconPath(id)));
    return id;
}

// Only what the camera sees (the toy's layer) casts shadows in its pictures: the knife or the table must not
// darken the toy.
SnapshotProgress Screenshot::Shoot(const TexturePtr& black, const TexturePtr& white) {
    Camera& cam = *ScreenshotCam;
    const CameraClear keptClear = cam.clearFlags;
    cam.clearFlags = CameraClear::SolidColor;
    const TexturePtr targets[] = {black, white};
    const glm::vec4 backgrounds[] = {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    const SnapshotProgress progress = Capture->DrawNow(gameObject().scene(), cam, targets, backgrounds);
    cam.clearFlags = keptClear;
    return progress;
}

Routine Screenshot::CaptureTransparentScreenshot(int width, int height, std::string path) {
    co_await WaitSeconds{kSettleSeconds};
    if (DLight) DLight->intensity = kFlashIntensity;
    co_await TakePicture(width, height, std::move(path));
    DoneCapturing = true;
    LightCR.Stop();
    LightCR = StartRoutine(LightFlash());
    if (lastDrawn_) co_await ShowWhenWritten();
}

Routine Screenshot::RetakeIcon(int32_t identifier) {
    // Lit as a freshly painted toy's picture is, at the height of the flash, with no flash to see.
    const float rest = DLight ? DLight->intensity : kRestIntensity;
    if (DLight) DLight->intensity = kFlashIntensity;
    co_await TakePicture(kIconSize, kIconSize, IconPath(identifier));
    if (DLight) DLight->intensity = rest;
    if (lastDrawn_) co_await ShowWhenWritten();
}

std::string Screenshot::IconPath(int32_t identifier) {
    return DataFolder::Path().string() + StringConstants::IconFolderStr + std::to_string(identifier) +
           StringConstants::PNGStr;
}

Routine Screenshot::TakePicture(int width, int height, std::string path) {
    lastDrawn_ = false;
    if (!ScreenshotCam) {
        log::Warning("Icon: no camera to photograph the toy with");
        co_return;
    }
    // Kept from capture to capture: the renderer makes their GPU copies once.
    if (!blackTarget_ || blackTarget_->width != width || blackTarget_->height != height) {
        blackTarget_ = ShotTexture(width, height);
        whiteTarget_ = ShotTexture(width, height);
    }
    const TexturePtr black = blackTarget_, white = whiteTarget_;
    SnapshotProgress progress = Shoot(black, white);
    while (progress == SnapshotProgress::Pending && ScreenshotCam) {
        co_await NextFrame{};
        progress = ScreenshotCam ? Shoot(black, white) : SnapshotProgress::Failed;
    }
    lastDrawn_ = progress == SnapshotProgress::Drawn;
    if (lastDrawn_) {
        // The drawing goes on beside the frames; each shot is read back once it is done.
        bool blackRead = false, whiteRead = false;
        const WaitUntil read{[&] {
            blackRead = blackRead || Capture->TryReadBack(*black);
            whiteRead = whiteRead || Capture->TryReadBack(*white);
            return blackRead && whiteRead;
        }};
        co_await read;
        JoinWriter();
        blackShot_ = *black;
        whiteShot_ = *white;
        screengrabfile_path = std::move(path);
        written_ = false;
        thread = std::thread([this] { SaveDataThreaded(); });
    }
}

Routine Screenshot::ShowWhenWritten() {
    // The gallery lists the folder over the next frames: it must find the file whole.
    const WaitUntil written{[this] { return Written(); }};
    co_await written;
    if (GalMgr) GalMgr->UpdateALLGalleryUI();
}

// The picture is worked out here too, off the main thread: 512 x 512 pixels and their PNG.
void Screenshot::SaveDataThreaded() {
    // The folder may be gone (removed by hand, or never made when the gallery has not listed it yet).
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(screengrabfile_path).parent_path(), ignored);
    pngShot = EncodePng(TransparentFromShots(blackShot_, whiteShot_));
    const std::string error = FileStore::WriteAtomically(
        screengrabfile_path, std::string_view(reinterpret_cast<const char*>(pngShot.data()), pngShot.size()));
    if (!error.empty()) log::Warning("Icon: cannot write " + screengrabfile_path + ": " + error);
    written_ = true;
}

Routine Screenshot::LightFlash() {
    const WaitUntil captured{[this] { return DoneCapturing; }};
    co_await captured;
    if (Snd) Snd->PlayOneShot(Snd->Screenshot);
    float t = 0.0f;
    do {
        t += Time::deltaTime;
        if (DLight) DLight->intensity = Lerp01(kFlashIntensity, kRestIntensity, SmoothStep01(t));
        co_await NextFrame{};
    } while (t <= 1.0f);
}

void Screenshot::ListLinks(LinkCheck& check) const { check.Need(Capture, "Screenshot", "Capture"); }

}  // namespace bw
