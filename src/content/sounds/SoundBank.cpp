/*
 * Builds sound clips on demand and hands out shared pointers to them. Clip, Set, SetMember and the
 * background workers all go through Member, which keeps one shared future per clip name, so the
 * first request builds the clip and later ones get the same object. Building splits in two: an
 * effect runs its recipe and is finished as a loop or a one-shot, while a music track is read from
 * a cached WAV or rendered. The workers draw from one list through an atomic counter, so the list
 * has to be complete before they start.
 */
#include "content/sounds/SoundBank.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "content/sounds/Mastering.h"
#include "content/sounds/SoundCatalogue.h"
#include "content/sounds/WavFile.h"
#include "content/sounds/music/MusicRenderer.h"
#include "content/sounds/music/TrackStyle.h"
#include "content/sounds/synth/SignalOps.h"
#include "platform/core/Log.h"

namespace bw {

using sounds::EffectRecipe;

namespace {

// Bumped whenever the music generator changes, so stale cached tracks are not played.
constexpr int kMusicCacheVersion = 1;
// Passed to Member and Build in place of an index when the name is a clip of its own. Set members
// count from 0, so -1 cannot be mistaken for one.
constexpr int kSingleClip = -1;
// An exported clip quieter than this on average is reported as silent.
constexpr float kAudibleRmsDb = -40.0f;

std::string MemberName(std::string_view setName, int index) {
    return std::string(setName) + "_" + std::to_string(index);
}

// "Name" of a member name "Name_3"; empty when `name` does not end in an underscore and digits.
std::string_view SetOfMember(std::string_view name) {
    // The last underscore counts, as set names contain underscores themselves: "Sand_Hit_Sounds_2"
    // gives "Sand_Hit_Sounds", while "StarPickup_Part2" gives nothing because "Part2" is not all
    // digits.
    size_t underscore = name.find_last_of('_');
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) return {};
    std::string_view digits = name.substr(underscore + 1);
    bool allDigits = digits.find_first_not_of("0123456789") == std::string_view::npos;
    return allDigits ? name.substr(0, underscore) : std::string_view{};
}

AudioClipPtr MakeClip(std::string name, int channels, const synth::Signal& samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = synth::kSampleRate;
    clip->channels = channels;
    clip->SetFloats(samples);
    return clip;
}

// Only logs; ExportAll goes on to write the clip either way.
void CheckAudible(const AudioClip& clip) {
    const synth::Signal samples = clip.Floats();
    if (synth::Peak(samples) >= 1.0f) log::Warning("Sound " + clip.name + " is clipped");
    if (synth::GainToDb(synth::Rms(samples)) < kAudibleRmsDb) {
        log::Warning("Sound " + clip.name + " is nearly silent");
    }
}

}  // namespace

SoundBank::SoundBank(std::filesystem::path musicCacheDir) : musicCacheDir_(std::move(musicCacheDir)) {}

// The flag goes up before the join, so each worker leaves its loop after the clip in hand instead
// of working through the list. The join has to happen here because the workers use this object's
// members.
SoundBank::~SoundBank() {
    stopPreparing_ = true;
    WaitUntilPrepared();
}

SoundBank& SoundBank::Shared() {
#ifdef __EMSCRIPTEN__
    // A browser's asset folder is memory that the page's main thread writes: a cache there would cost
    // memory and frames, and be gone at the next visit.
    static SoundBank bank;
#else
    static SoundBank bank(std::filesystem::path(BW_ASSET_DIR) / "music-cache");
#endif
    return bank;
}

AudioClipPtr SoundBank::Clip(std::string_view name) {
    const EffectRecipe* recipe = sounds::FindEffect(name);
    // The music set has no recipe, so its name also lands here; SetSize still knows it, and the
    // warning then says it is a set.
    if (recipe == nullptr || recipe->setSize != 0) {
        log::Warning("No sound clip named '" + std::string(name) + "'" + (SetSize(name) > 0 ? " (it is a set)" : ""));
        return nullptr;
    }
    return Member(name, kSingleClip);
}

std::vector<AudioClipPtr> SoundBank::Set(std::string_view name) {
    int size = SetSize(name);
    if (size == 0) log::Warning("No sound set named '" + std::string(name) + "'");
    std::vector<AudioClipPtr> members;
    for (int i = 0; i < size; ++i) members.push_back(Member(name, i));
    return members;
}

AudioClipPtr SoundBank::SetMember(std::string_view name, int index) {
    if (index < 0 || index >= SetSize(name)) {
        log::Warning("No member " + std::to_string(index) + " in a sound set named '" + std::string(name) + "'");
        return nullptr;
    }
    return Member(name, index);
}

bool SoundBank::IsBuilt(std::string_view clipName) {
    std::lock_guard lock(mutex_);
    auto found = clips_.find(std::string(clipName));
    // An entry appears in the map as soon as a build begins, so finding the name is not enough:
    // the zero wait asks whether the clip has been delivered.
    return found != clips_.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Whoever inserts the name into the map becomes its builder and fulfils the promise; for other
// callers the local promise goes unused. Names must already be checked, since Build looks up the
// recipe without testing for null.
AudioClipPtr SoundBank::Member(std::string_view setName, int index) {
    std::string clipName = index == kSingleClip ? std::string(setName) : MemberName(setName, index);
    std::promise<AudioClipPtr> building;
    std::shared_future<AudioClipPtr> clip;
    {
        std::lock_guard lock(mutex_);
        auto [entry, first] = clips_.try_emplace(clipName);
        // The future has to be in the entry before the lock is released, or another caller could
        // find the name with nothing to wait on.
        if (first) entry->second = building.get_future().share();
        clip = entry->second;
        if (!first) return clip.get();  // waits outside the lock if another thread is building it
    }
    // Built outside the lock: a long music track must not hold up a tap on another thread.
    building.set_value(Build(setName, index, clipName));
    return clip.get();
}

AudioClipPtr SoundBank::Build(std::string_view setName, int index, const std::string& clipName) const {
    if (setName == sounds::kMusicSetName) return BuildMusic(index, clipName);
    const EffectRecipe& recipe = *sounds::FindEffect(setName);
    int variant = index == kSingleClip ? 0 : index;
    // Seeded from the name and variant alone, so a clip's random numbers do not depend on which
    // thread builds it or in what order. Renaming a recipe changes its seed.
    synth::Rng rng(synth::Rng::SeedOf(recipe.name, static_cast<uint64_t>(variant)));
    synth::Signal samples = recipe.build(rng, variant);
    if (recipe.kind == sounds::EffectKind::Loop) {
        sounds::FinishLoop(samples);
    } else {
        sounds::FinishEffect(samples);
    }
    return MakeClip(clipName, 1, samples);
}

AudioClipPtr SoundBank::BuildMusic(int track, const std::string& clipName) const {
    const sounds::TrackStyle& style = sounds::MusicTrackStyle(track);
    std::filesystem::path cached;
    if (!musicCacheDir_.empty()) {
        // For example "MusicClips_2.v1.wav". With another version number the old file is simply
        // not found, and the track is rendered.
        cached = musicCacheDir_ / (clipName + ".v" + std::to_string(kMusicCacheVersion) + ".wav");
        std::error_code error;
        // This overload reports trouble through `error` and returns false, so an unreadable folder
        // leads to rendering, not to an exception.
        if (std::filesystem::exists(cached, error)) {
            std::optional<AudioClip> read = ReadWav(cached);
            // The cached file must match what rendering would give: stereo, the synth's rate and
            // the full length. Samples are interleaved, hence two per frame; a file cut short
            // fails here and is rendered again.
            if (read && read->channels == 2 && read->sampleRate == synth::kSampleRate &&
                read->samples.size() == 2 * sounds::TrackFrames(style)) {
                // Cached and rendered clips must carry the same name, as ExportAll names its files
                // after it.
                read->name = clipName;
                return std::make_shared<const AudioClip>(std::move(*read));
            }
            log::Warning("Cached music " + cached.string() + " is unusable; rendering it again");
        }
    }
    synth::Signal samples = sounds::RenderTrack(style);
    sounds::FinishMusic(samples);
    AudioClipPtr clip = MakeClip(clipName, 2, samples);
    // `cached` stays empty when there is no cache folder. Saving is best effort: the results of
    // creating the folder and writing the file are not checked, and the rendered clip is returned
    // regardless.
    if (!cached.empty()) {
        std::error_code error;
        std::filesystem::create_directories(musicCacheDir_, error);
        WriteWav(cached, *clip);
    }
    return clip;
}

bool SoundBank::IsLoop(std::string_view name) {
    std::string_view owner = name;
    // A name known as it stands is taken whole; only otherwise is a member suffix removed.
    // "Soap_Knife_Slice" is found directly and is a loop, "MusicClips_2" becomes the music set,
    // and "SoapSounds_1" becomes a one-shot set. The member number is not checked against the
    // set's size.
    if (sounds::FindEffect(name) == nullptr && name != sounds::kMusicSetName) owner = SetOfMember(name);
    if (owner == sounds::kMusicSetName) return true;
    const EffectRecipe* recipe = sounds::FindEffect(owner);
    return recipe != nullptr && recipe->kind == sounds::EffectKind::Loop;
}

int SoundBank::SetSize(std::string_view name) {
    if (name == sounds::kMusicSetName) return sounds::kMusicTrackCount;
    const EffectRecipe* recipe = sounds::FindEffect(name);
    return recipe == nullptr ? 0 : recipe->setSize;
}

std::vector<std::string> SoundBank::ClipNames() {
    std::vector<std::string> names;
    for (const EffectRecipe& recipe : sounds::EffectRecipes()) {
        if (recipe.setSize == 0) names.emplace_back(recipe.name);
    }
    return names;
}

std::vector<std::string> SoundBank::SetNames() {
    std::vector<std::string> names;
    for (const EffectRecipe& recipe : sounds::EffectRecipes()) {
        if (recipe.setSize != 0) names.emplace_back(recipe.name);
    }
    // Added by hand because music has no recipe in the catalogue.
    names.emplace_back(sounds::kMusicSetName);
    return names;
}

void SoundBank::PrepareInBackground() {
    std::lock_guard lock(preparerMutex_);
    // The list of threads is emptied only by WaitUntilPrepared, so until that has been called a
    // repeated call returns here, even if the workers have already run out of clips.
    if (!preparers_.empty()) return;
    stopPreparing_ = false;
    // Effects first: they are short and the scene being built wants them at once; the music is needed
    // at the first toy.
    toPrepare_.clear();
    // Workers read this list without a lock, so it must be filled, and the counter reset, before
    // the first thread starts.
    for (const std::string& name : ClipNames()) toPrepare_.emplace_back(name, kSingleClip);
    for (const std::string& name : SetNames()) {
        if (name == sounds::kMusicSetName) continue;
        for (int i = 0; i < SetSize(name); ++i) toPrepare_.emplace_back(name, i);
    }
    for (int i = 0; i < SetSize(sounds::kMusicSetName); ++i) toPrepare_.emplace_back(sounds::kMusicSetName, i);
    nextToPrepare_ = 0;
    constexpr unsigned kMostPreparers = 4;
    // Half the hardware threads, from 1 to 4: 6 gives 3, 16 gives 4, and 0, which means the count
    // is unknown, gives 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostPreparers);
    for (unsigned i = 0; i < threads; ++i) preparers_.emplace_back([this] { PrepareNext(); });
}

void SoundBank::WaitUntilPrepared() {
    std::lock_guard lock(preparerMutex_);
    // Joining with preparerMutex_ held cannot deadlock, because PrepareNext does not take that
    // mutex.
    for (std::thread& preparer : preparers_) preparer.join();
    preparers_.clear();
}

void SoundBank::PrepareNext() {
    // The atomic increment gives each worker an index of its own. The counter may run past the end
    // of the list, once per worker, which the size test catches. The returned clip is dropped
    // here, but the map keeps it.
    for (size_t i = nextToPrepare_++; i < toPrepare_.size() && !stopPreparing_; i = nextToPrepare_++) {
        Member(toPrepare_[i].first, toPrepare_[i].second);
    }
}

std::vector<std::filesystem::path> SoundBank::ExportAll(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        log::Error("Cannot create the sound export folder " + dir.string() + ": " + error.message());
        return {};
    }
    // Every clip is built before the first file is written. The names come from the bank's own
    // lists, so Clip finds a recipe for each one.
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : ClipNames()) clips.push_back(Clip(name));
    for (const std::string& name : SetNames()) {
        for (AudioClipPtr& member : Set(name)) clips.push_back(std::move(member));
    }
    std::vector<std::filesystem::path> written;
    for (const AudioClipPtr& clip : clips) {
        CheckAudible(*clip);
        std::filesystem::path path = dir / (clip->name + ".wav");
        // A clip that fails to write is left out and the loop carries on, so the caller notices
        // failures by comparing counts.
        if (WriteWav(path, *clip)) written.push_back(path);
    }
    return written;
}

}  // namespace bw
