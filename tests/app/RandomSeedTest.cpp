#include <gtest/gtest.h>

#include <optional>

#include "app/GameApp.h"
#include "platform/random/Random.h"
#include "support/TempDataFolder.h"

namespace bw {
namespace {

// The first draw after the game has started with this seed, or with one from the clock.
int FirstDraw(std::optional<uint32_t> seed) {
    TempDataFolder folder;
    AppOptions options;
    options.headless = true;
    options.dataDir = (folder / "").string();
    options.seed = seed;
    GameApp app(options);
    app.Start();
    return Random::Range(0, 1 << 30);
}

// Icon identifiers come from these draws: a fixed sequence would give every player the same names.
TEST(RandomSeed, EachRunDrawsAfreshAndASeedRepeatsARun) {
    EXPECT_NE(FirstDraw(std::nullopt), FirstDraw(std::nullopt));
    EXPECT_EQ(FirstDraw(7), FirstDraw(7));
    EXPECT_NE(FirstDraw(7), FirstDraw(8));
}

}  // namespace
}  // namespace bw
