/*
 * Checks that slices and shatters requested from a background slicer are reported through a queue,
 * in request order, on the thread that drains it. The test uses a queue of its own, waits until
 * the slicer is idle, confirms that nothing has been reported yet, and only then drains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/slicer/AsyncSlicer.h"
#include "platform/slicer/TestMeshes.h"

namespace bw {
namespace {

// One completed request as the callback saw it. Slices leave shards at 0 and the shatter leaves
// cut false.
struct Report {
    std::string context;
    int sliceId;
    bool cut;
    size_t shards;
    std::thread::id thread;
};

// Completions wait in the queue until the main thread drains it, then arrive in request order, each with
// its id and the context its caller captured.
TEST(AsyncSlicer, ReportsInRequestOrderOnTheMainThread) {
    MainThreadQueue queue;
    auto cube = std::make_shared<const Mesh>(test::Cube());
    auto sphere = std::make_shared<const Mesh>(test::Icosphere(4));
    std::vector<Report> reports;
    auto onSlice = [&](std::string context) {
        // The context is captured by copy, since the parameter is gone when the callback runs;
        // reports is captured by reference and outlives the queue's work.
        return [&reports, context](int id, SliceResult result) {
            reports.push_back({context, id, result.cut && result.upper && result.lower, 0, std::this_thread::get_id()});
        };
    };
    std::vector<int> ids;
    {
        // The slicer is destroyed before the drain, so finished results must not need it. The
        // queue is declared outside this block and outlives it.
        AsyncSlicer slicer(queue);
        // The largest mesh goes first: were results reported as they finish, the small cubes
        // behind it could overtake it.
        ids.push_back(slicer.Request(sphere, Plane({0, 1, 0}, 0.1f), {}, onSlice("big first")));
        ids.push_back(slicer.Request(cube, Plane({0, 1, 0}, 5.0f), {}, onSlice("miss")));
        // A null mesh is accepted and still reports, as a result that is not cut.
        ids.push_back(slicer.Request(nullptr, Plane({0, 1, 0}, 0.0f), {}, onSlice("no mesh")));
        ids.push_back(slicer.RequestShatter(cube, 6, 3, SliceSettings::Glass(), [&](int id, std::vector<Shard> shards) {
            reports.push_back({"shatter", id, false, shards.size(), std::this_thread::get_id()});
        }));
        // A request without a callback still uses up id 5, so the reports below jump from 4 to 6.
        ids.push_back(slicer.Request(cube, Plane({1, 0, 0}, 0.0f), {}, nullptr));
        ids.push_back(slicer.Request(cube, Plane({1, 0, 0}, 0.5f), {}, onSlice("small last")));
        // Idle means that the work is done and its completions are queued, not that they have been
        // delivered; reports is still empty after this.
        slicer.WaitIdle();
        EXPECT_EQ(slicer.Pending(), 0u);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(reports.empty());

    queue.Drain();

    ASSERT_EQ(reports.size(), 5u);
    const std::vector<std::string> order{"big first", "miss", "no mesh", "shatter", "small last"};
    const std::vector<int> expectedIds{1, 2, 3, 4, 6};
    const std::vector<bool> cut{true, false, false, false, true};
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].context, order[i]);
        EXPECT_EQ(reports[i].sliceId, expectedIds[i]);
        EXPECT_EQ(reports[i].cut, cut[i]);
        EXPECT_EQ(reports[i].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(reports[3].shards, 6u);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace bw
