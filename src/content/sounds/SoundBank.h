#pragma once
#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bw {

// Every sound of the game, synthesised on first use and kept. Same names, same samples on every run.
// All methods are thread-safe: a clip asked for while another thread builds it is waited for, never
// built twice, so the bank can be filled on a worker while the game plays.
class SoundBank {
public:
    // `musicCacheDir`: folder where rendered music is kept as WAV between runs (created when needed);
    // empty means music is rendered every time.
    explicit SoundBank(std::filesystem::path musicCacheDir = {});
    // Stops a running preparation after the clip it is building.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The process-wide bank; its music is cached in the asset folder's "music-cache".
    static SoundBank& Shared();

    // The single clip called `name`; null (logged) for an unknown name or the name of a set.
    AudioClipPtr Clip(std::string_view name);
    // Every member of the set called `name`, in order, named Name_0, Name_1...; empty (logged) if unknown.
    std::vector<AudioClipPtr> Set(std::string_view name);

    // Member `index` of the set called `name` alone, built if needed (for one music track, without
    // waiting for the others); null (logged) when there is no such member.
    AudioClipPtr SetMember(std::string_view name, int index);
    // True once the clip or set member called `clipName` ("Tap", "MusicClips_2") is built; never blocks.
    bool IsBuilt(std::string_view clipName);

    // Names of every single clip, and of every set, in a stable order.
    static std::vector<std::string> ClipNames();
    static std::vector<std::string> SetNames();
    // True for a clip, set or set member ("MusicClips_2") made to be played looping, its end joining
    // its start: the knives' slicing sounds and the music.
    static bool IsLoop(std::string_view name);
    // Number of members of the set called `name`, without building them; 0 for any other name.
    static int SetSize(std::string_view name);

    // Builds every effect, then every music track, on a few worker threads and returns at once; calling
    // it again while it runs does nothing. Meant for start-up, so that nothing is built during play.
    void PrepareInBackground();
    // Blocks until a preparation started by PrepareInBackground has finished (at once if none runs).
    void WaitUntilPrepared();

    // Writes DIR/Name.wav for each clip and DIR/Name_0.wav, DIR/Name_1.wav... for each set member,
    // creating DIR; returns the files written (a failure is logged and left out). A clip that would be
    // silent or clipped is logged as well.
    std::vector<std::filesystem::path> ExportAll(const std::filesystem::path& dir);

private:
    AudioClipPtr Member(std::string_view setName, int index);
    AudioClipPtr Build(std::string_view setName, int index, const std::string& clipName) const;
    AudioClipPtr BuildMusic(int track, const std::string& clipName) const;
    // Builds the clips of the preparation's list, taking the next one until none is left.
    void PrepareNext();

    std::filesystem::path musicCacheDir_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_future<AudioClipPtr>> clips_;
    std::atomic<bool> stopPreparing_ = false;
    std::mutex preparerMutex_;
    std::vector<std::thread> preparers_;
    std::vector<std::pair<std::string, int>> toPrepare_;  // set (or clip) and member, effects first
    std::atomic<size_t> nextToPrepare_ = 0;
};

}  // namespace bw
