/*
 * Shows reward presents through the controller and follows them from idle through opening to
 * closing and removal. ShowPresentStuff_FW puts up the present that lastPresentStuff and
 * lastPresentAnimator then refer to, so Present() is called after it. The tests advance game time
 * between checks and read the animator's state, the labels, the sounds played and whether the
 * object still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "rewards/ParticleControlScript.h"
#include "rewards/PresentAnimator.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

using State = PresentAnimator::PresentStates;

class PresentTest : public GameFixture {
protected:
    void SetUp() override {
        StartAndLoad();
        Advance(1.0);
    }
    PresentAnimator& Present() const { return dynamic_cast<PresentAnimator&>(*controller().lastPresentAnimator); }
    // Counts the plays recorded so far for one source, so a new sound shows as a rise over an
    // earlier count.
    static int Plays(const std::string& source) {
        const auto& plays = AudioSystem::Current()->nullBackend()->plays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const PlayRecord& p) { return p.source == source; }));
    }
    ParticleSystem& Coins() const {
        return *dynamic_cast<ParticleControlScript&>(*controller().controlledCoins).GetComponent<ParticleSystem>();
    }
};

TEST_F(PresentTest, ACoinPresentOpensWithItsSoundLetsTheCoinsFlyAndGoesWhenTheyHaveArrived) {
    controller().ShowPresentStuff_FW(0, nullptr, true);
    Advance(kFrame);
    PresentAnimator& present = Present();
    EXPECT_EQ(present.State(), State::Idle);
    for (const Ref<CanvasGroup>& label : present.AwardTypeCGs) EXPECT_EQ(label->alpha(), 0.0f);
    const int sounds = Plays("Present");
    // Times add up from the showing: the present is opening by about 1 s, the coins are flying by
    // 2.6 s and the present is gone by 7.6 s.
    Advance(1.0);
    EXPECT_EQ(present.State(), State::Opening);
    EXPECT_GT(Plays("Present"), sounds) << "a coin present opens with its sound";
    EXPECT_FALSE(Coins().isPlaying());
    Advance(1.6);
    EXPECT_TRUE(Coins().isPlaying()) << "the coins fly a moment after the opening";
    Advance(1.0);
    EXPECT_FALSE(present.AwardObj->activeSelf()) << "a coin present shows no gift";
    Advance(4.0);
    EXPECT_FALSE(controller().lastPresentStuff) << "the present goes once the coins have arrived";
}

TEST_F(PresentTest, AnItemPresentShowsItsLabelAndPictureAndItsGiftOnceOpened) {
    auto sky = std::make_shared<Texture>();
    controller().ShowPresentStuff_FW(2, sky, false);
    Advance(kFrame);
    PresentAnimator& present = Present();
    for (size_t type = 0; type < present.AwardTypeCGs.size(); ++type) {
        EXPECT_EQ(present.AwardTypeCGs[type]->alpha(), type == 2 ? 1.0f : 0.0f) << type;
    }
    EXPECT_EQ(present.AwardTypeTextures[2]->texture, sky);
    EXPECT_FALSE(present.AwardObj->activeSelf());
    // A copy of the lid's place before it opens, to measure the rise against.
    const glm::vec3 lid = Object("Lid").transform().localPosition;
    Advance(2.0);
    EXPECT_TRUE(present.AwardObj->activeSelf());
    EXPECT_GT(Object("Lid").transform().localPosition.y, lid.y + 1.0f) << "the lid has flown off";
    EXPECT_EQ(present.State(), State::Opening) << "without close-back it stays open";
    EXPECT_EQ(Plays("Present"), 0) << "only coins make the present's sound";
}

TEST_F(PresentTest, AShownPresentReplacesTheLastAndAHideTakesTheOneShownAway) {
    controller().ShowPresentStuff_FW(1, nullptr, false);
    Advance(kFrame);
    // A Ref turns false once its object is destroyed, so holding on to the first present shows
    // whether the second call removed it.
    const Ref<GameObject> first = controller().lastPresentStuff;
    controller().ShowPresentStuff_FW(3, nullptr, false);
    Advance(kFrame);
    EXPECT_FALSE(first) << "destroyed at once";
    const Ref<GameObject> second = controller().lastPresentStuff;
    ASSERT_TRUE(second);
    controller().HidePresentStuff();
    // The close takes between 0.5 and 0.8 s, and the object lives until it is over.
    Advance(0.5);
    EXPECT_TRUE(second) << "closing";
    Advance(0.3);
    EXPECT_FALSE(second);
    controller().HidePresentStuff();  // nothing shown: nothing happens
    Advance(1.0);
}

TEST_F(PresentTest, BothCloseBackFlagsCloseThePresentAfterItsDelayAndItIdlesAgain) {
    controller().ShowPresentStuff_FW(0, nullptr, false);
    PresentAnimator& present = Present();
    // A present shown with a false last argument stays open, as the item test finds, so the flags
    // are set by hand here, before it opens.
    present.EnableCloseBack = present.AutoCloseBack = true;
    int closings = 0;
    present.ClosingHandler.AddListener([&closings] { ++closings; });
    Advance(1.0 + 0.7);
    EXPECT_EQ(present.State(), State::Opening);
    // The state is still Opening at 1.7 s; one CloseBackDelay later it is closing, and the handler
    // has been called once.
    Advance(present.CloseBackDelay);
    EXPECT_EQ(present.State(), State::Closing);
    EXPECT_EQ(closings, 1);
    Advance(0.7);
    // Closing this way ends in Idle and leaves the present in place, unlike HidePresentStuff,
    // after which it is destroyed.
    EXPECT_EQ(present.State(), State::Idle) << "the closing animation's end idles it";
}

}  // namespace
}  // namespace bw
