#pragma once
#include <functional>
#include <string>

namespace bw {

// Offers a text for the player to pass on. Main thread only.
class ShareSheet {
public:
    static constexpr int kShared = 1;
    static constexpr int kCancelled = 0;
    // Receives kShared or kCancelled.
    using Completion = std::function<void(int result)>;

    virtual ~ShareSheet() = default;
    // `completion` (may be empty) runs later, on the main thread through MainThreadQueue::Main().
    virtual void Share(const std::string& text, Completion completion) = 0;
};

// Hands `result` to `completion` on the main thread at the next drain of the queue.
void PostShareResult(ShareSheet::Completion completion, int result);

}  // namespace bw
