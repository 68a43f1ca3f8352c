/*
 * Draws reward screens through an off-screen GL renderer and judges the pictures by counting
 * pixels near an expected colour. SetUp starts the game from a written save and makes the
 * renderer. A test then drives the interface by taps or controller calls, advances time to the
 * moment it wants and takes a Frame, which it measures with Near or a loop of its own. The waiting
 * times are part of each check, since a frame shows whatever the animations have reached.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameRenderer.h"
#include "core/GameController.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "rewards/ParticleControlScript.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

// The rewards drawn for real, as a player sees them. With BW_PICTURES_DIR set, the frames are also
// written there as PNG files (the README's pictures).
class RewardPicturesTest : public GameFixture {
protected:
    // The save has to be in the folder before the game starts. Its nine stars make the star chest
    // full, which the chest test needs to be able to claim.
    void SetUp() override {
        folder.Write("StatData.json", R"({"PLAYERNAME":"PIP","SET_NAME":true,"COINS":1500,"CURRENTSTARS":9})");
        StartAndLoad();
        Advance(1.5);
        renderer_ = GameRenderer::Offscreen(app->engine());
        // A fatal failure in SetUp keeps the test body from running, so Frame can use renderer_
        // without a null check.
        if (!renderer_) GTEST_FAIL() << "no off-screen GL ES 3 context can be made here";
    }
    Texture Frame(const std::string& name) {
        Texture frame;
        frame.Resize(Application::screenSize.x, Application::screenSize.y);
        EXPECT_TRUE(renderer_->backend().RenderToTexture(app->engine().scene(), frame));
        if (const char* dir = std::getenv("BW_PICTURES_DIR")) WritePng(frame, std::string(dir) + "/" + name + ".png");
        return frame;
    }
    // Pixels of the frame close to a colour.
    static int Near(const Texture& frame, glm::vec3 color, float within = 0.12f) {
        // Looks at every second pixel both ways, so the result is about a quarter of the matching
        // area: a count of 300 stands for some 1200 pixels. Colours are compared as distances in
        // 0..1 RGB, where 0.12 is about 31 of 255 levels on a single channel.
        int count = 0;
        for (int y = 0; y < frame.height; y += 2) {
            for (int x = 0; x < frame.width; x += 2) {
                const glm::vec3 p = glm::vec3(frame.GetPixel(x, y)) / 255.0f;
                count += glm::distance(p, color) < within ? 1 : 0;
            }
        }
        return count;
    }
    // The screen point of a point on the plane in front of the interface.
    glm::ivec2 OnScreen(const glm::vec3& world) const {
        return glm::ivec2(glm::vec2(controller().EffectsCam->WorldToScreenPoint(world)));
    }

    // Empty until SetUp. As a member of the derived fixture it is destroyed before the base
    // fixture's members.
    std::unique_ptr<GameRenderer> renderer_;
};

TEST_F(RewardPicturesTest, TheSelectionRowsAndALockedItemsBox) {
    Tap("ThemesButton");
    Advance(0.5);
    Tap("KnifeButton5");
    Advance(0.6);
    const Texture frame = Frame("themes");
    EXPECT_GT(Near(frame, {1.0f, 0.55f, 0.66f}, 0.15f), 300) << "the pink rings and close controls";
    EXPECT_GT(Near(frame, {1.0f, 0.84f, 0.36f}, 0.12f), 500) << "the price on the yellow buy button";
}

TEST_F(RewardPicturesTest, TheStarChestOpenWithItsGift) {
    Tap("StarChestButton");
    Advance(0.5);
    Tap("ClaimStarChestButton");
    // Long enough for the lid to open and the gift to fade in; StarChestTest finds both done after
    // 3.0 seconds.
    Advance(3.2);
    const Texture frame = Frame("star-chest");
    EXPECT_GT(Near(frame, {0.66f, 0.42f, 0.24f}, 0.15f), 400) << "the wooden chest in front of the interface";
    EXPECT_GT(Near(frame, {1.0f, 0.55f, 0.66f}, 0.1f), 400) << "the ribbon over the gift";
}

TEST_F(RewardPicturesTest, APresentOpenWithItsGift) {
    // Called directly with a fixed toy texture, so the picture does not hang on a random draw.
    controller().ShowPresentStuff_FW(3, controller().PlasticToys.at(6)->texture, false);
    Advance(2.4);
    const Texture frame = Frame("present");
    EXPECT_GT(Near(frame, {1.0f, 0.55f, 0.66f}, 0.2f), 800) << "the pink present and its label";
    EXPECT_GT(Near(frame, {1.0f, 0.84f, 0.36f}, 0.2f), 200) << "its golden ribbon";
}

TEST_F(RewardPicturesTest, CoinsInFlightToTheCounter) {
    controller().ShowPresentStuff_FW(0, nullptr, true);
    // The 3.9 seconds must end while the coins are between the present and the counter; much
    // earlier or later, the strip searched below would hold too little gold.
    Advance(1.0 + 1.5 + 1.4);
    const Texture frame = Frame("coins-flying");
    // The cast to a reference throws if the object is of another type, which fails the test at
    // once.
    ParticleControlScript& flight = dynamic_cast<ParticleControlScript&>(*controller().controlledCoins);
    const glm::vec3 from = controller().PresentCoinsSelfIRect->position();
    const glm::vec3 to = flight.TargetOf(*controller().coinImage);
    // Along the way from the present to the counter, the coins' gold shows.
    int gold = 0;
    // About 14 points from 20% to just under 90% of the way. The ends are left out, where gold
    // drawn at the present or the counter itself could be counted.
    for (float s = 0.2f; s < 0.9f; s += 0.05f) {
        const glm::ivec2 p = OnScreen(glm::mix(from, to, s));
        for (int dy = -30; dy <= 30; dy += 3) {
            for (int dx = -30; dx <= 30; dx += 3) {
                // Keeps GetPixel inside the frame when a square of samples reaches over the
                // screen's edge.
                const glm::ivec2 q = glm::clamp(p + glm::ivec2(dx, dy), glm::ivec2(0), Application::screenSize - 1);
                const glm::u8vec4 c = frame.GetPixel(q.x, q.y);
                gold += c.r > 180 && c.g > 120 && c.b < 110 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(gold, 40) << "coins on their way";
}

TEST_F(RewardPicturesTest, TheWheelMidSpinAndItsResult) {
    Tap("SpinWheelButton");
    Advance(0.5);
    const Texture ready = Frame("wheel-ready");
    Tap("TurnWheelButton");
    Advance(1.6);
    const Texture turning = Frame("wheel-spinning");
    EXPECT_GT(Near(turning, {1.0f, 0.84f, 0.42f}, 0.12f), 1500) << "the disc's golden rim and wedges";
    Advance(3.0);
    const Texture result = Frame("wheel-result");
    EXPECT_GT(Near(result, {1.0f, 0.55f, 0.66f}, 0.2f), 800) << "the present over the wheel";
    // The same count on the idle wheel must differ, so the pink is not simply what the screen
    // showed before the spin.
    EXPECT_NE(Near(ready, {1.0f, 0.55f, 0.66f}, 0.2f), Near(result, {1.0f, 0.55f, 0.66f}, 0.2f));
}

TEST_F(RewardPicturesTest, TheCardsTurnedOverWithTheChosenOneInFront) {
    Tap("PlayCardsButton");
    Advance(0.6);
    // Only drawn: the check is that rendering succeeds, and the picture is written if a folder is
    // set.
    Frame("cards-hanging");
    Tap("ShuffleCardsButton");
    Advance(1.0);
    Frame("cards-spinning");
    Advance(5.0);
    const Camera& view = *controller().CanvasCam;
    const Transform& card = controller().scene().Find("Card2", true)->transform();
    // Projected just before the tap, six seconds after the shuffle, because the point is only
    // right for where the card hangs at that moment.
    const glm::vec3 screen = view.WorldToScreenPoint(card.position());
    TapAt({screen.x, screen.y});
    Advance(0.55);
    Frame("cards-turned");
    Advance(1.5);
    const Texture front = Frame("cards-chosen");
    EXPECT_GT(Near(front, {1.0f, 0.98f, 0.94f}, 0.06f), 2000) << "the chosen card's cream front";
}

}  // namespace
}  // namespace bw
