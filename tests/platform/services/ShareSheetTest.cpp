/*
 * Checks that a share reports its outcome through the main thread queue and not from within Share.
 * The tests share a text, drain the queue, then look at the results and the threads they arrived
 * on.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/services/LocalShareSheet.h"
#include "platform/services/NullShareSheet.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

// Collects outcomes. The callback holds a pointer to this object, so it must stay in place and
// alive until the queue has been drained.
struct Completion {
    std::vector<int> results;
    std::vector<std::thread::id> threads;
    ShareSheet::Completion Callback() {
        return [this](int result) {
            results.push_back(result);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

TEST(ShareSheet, CompletionArrivesLaterOnTheMainThread) {
    for (const int result : {ShareSheet::kShared, ShareSheet::kCancelled}) {
        NullShareSheet sheet;
        sheet.result = result;
        Completion done;
        sheet.Share("My toy", done.Callback());
        EXPECT_TRUE(done.results.empty());  // never inside the call
        MainThreadQueue::Main().Drain();
        EXPECT_EQ(done.results, std::vector<int>{result});
        EXPECT_EQ(done.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    }
}

TEST(ShareSheet, WithoutAClipboardTheLocalSheetReportsCancelled) {
    LogCapture logs;
    LocalShareSheet sheet;  // no window, so no clipboard
    Completion done;
    sheet.Share("My toy", done.Callback());
    sheet.Share("", done.Callback());
    sheet.Share("no one listens", {});
    MainThreadQueue::Main().Drain();
    // Each of the three shares logs a problem, but only two results arrive, because the last one
    // passed no callback. Empty text is answered with cancelled as well, not ignored.
    EXPECT_EQ(done.results, (std::vector<int>{ShareSheet::kCancelled, ShareSheet::kCancelled}));
    EXPECT_EQ(logs.Problems("share"), 3);
}

}  // namespace
}  // namespace bw
