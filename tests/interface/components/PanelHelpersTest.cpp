/*
 * Checks the helpers that act on a panel's children: finding the toggle that is on, switching soft
 * masks, and switching child animators. The mask and animator helpers work from lists of
 * components, which the mask fixture fills by hand and the animator case fills by searching the
 * panel. Mask changes are delayed, so those cases step frames between the request and the check.
 */
#include <gtest/gtest.h>

#include "interface/components/SetChildAnimators.h"
#include "interface/components/SetChildSoftMasks.h"
#include "interface/components/ToggleGroupExtension.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestScene.h"
#include "support/LogCapture.h"

namespace bw {
namespace {

class PanelHelpersTest : public UiTestScene {};

TEST_F(PanelHelpersTest, GetActiveGivesTheFirstToggleThatIsOn) {
    auto* group = Node(nullptr, "Group", {540, 960}, {300, 100}).gameObject().AddComponent<ToggleGroup>();
    // Lets the group have no toggle on, which the first check needs.
    group->allowSwitchOff = true;
    Toggle* a = Node(nullptr, "A", {0, 0}, {10, 10}).gameObject().AddComponent<Toggle>();
    Toggle* b = Node(nullptr, "B", {0, 0}, {10, 10}).gameObject().AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    EXPECT_EQ(ToggleGroupExtension::GetActive(group), nullptr);
    b->SetIsOn(true);
    EXPECT_EQ(ToggleGroupExtension::GetActive(group), b);
    LogCapture log;
    EXPECT_EQ(ToggleGroupExtension::GetActive(nullptr), nullptr);
    // A null group gives a null result and exactly one logged problem.
    EXPECT_EQ(log.Problems("no group"), 1);
}

class SoftMasksTest : public PanelHelpersTest {
public:
    void SetUp() override {
        PanelHelpersTest::SetUp();
        RectTransform& panel = Node(nullptr, "Palette", {540, 960}, {600, 300});
        switcher = panel.gameObject().AddComponent<SetChildSoftMasks>();
        mask = Node(&panel, "Strip", {300, 150}, {600, 300}).gameObject().AddComponent<SoftMask>();
        maskable = Node(&mask->transform(), "Colour", {0, 0}, {50, 50}).gameObject().AddComponent<SoftMaskable>();
        switcher->SoftMasks = {mask};
        switcher->SoftMaskables = {maskable};
    }
    // On and Off are not opposites: if just one of the two components had switched, both would be
    // false, so a half-done change fails either check.
    bool On() const { return mask->enabled() && maskable->enabled(); }
    bool Off() const { return !mask->enabled() && !maskable->enabled(); }

    SetChildSoftMasks* switcher = nullptr;
    SoftMask* mask = nullptr;
    SoftMaskable* maskable = nullptr;
};

TEST_F(SoftMasksTest, OffWaitsHalfASecondAndOnWaitsAFrame) {
    switcher->SetSoftMasks(false);
    // 29 frames of 0.0167 s make 0.484 s, just short of the half second; two more reach 0.518 s.
    Step(29, 0.0167f);
    EXPECT_TRUE(On());
    Step(2, 0.0167f);
    EXPECT_TRUE(Off());
    switcher->SetSoftMasks(true);
    // Switching on does not act within the call either; it takes the next frame.
    EXPECT_TRUE(Off());
    Step(1);
    EXPECT_TRUE(On());
}

TEST_F(SoftMasksTest, OnWithinTheHalfSecondCancelsThePendingOff) {
    switcher->SetSoftMasks(false);
    Step(10);
    switcher->SetSoftMasks(true);
    // Long enough for the first request to have run out, so a pending off that was not cancelled
    // would show here.
    Step(60);
    EXPECT_TRUE(On());
}

TEST_F(PanelHelpersTest, ChildAnimatorsFollowThePanelAndStartOff) {
    RectTransform& panel = Node(nullptr, "Summary", {540, 960}, {600, 600});
    auto* own = panel.gameObject().AddComponent<Animator>();
    RectTransform& row = Node(&panel, "Row", {0, 0}, {10, 10});
    auto* near = row.gameObject().AddComponent<Animator>();
    RectTransform& hidden = Node(&row, "Star", {0, 0}, {10, 10});
    // An inactive object two levels down checks that the search goes deeper than direct children
    // and does not skip hidden ones.
    hidden.gameObject().SetActive(false);
    auto* deep = hidden.gameObject().AddComponent<Animator>();
    auto* children = panel.gameObject().AddComponent<SetChildAnimators>();

    children->GetChildAnimatorsEditor();
    children->GetChildAnimatorsEditor();  // listing again adds nothing twice
    // The two are the row's and the star's; the panel's own animator is left out, so it stays
    // enabled below.
    ASSERT_EQ(children->ChildAnimts.size(), 2u);
    // The children are switched off as the first frame runs, not when they are listed.
    Step();
    EXPECT_FALSE(near->enabled());
    EXPECT_FALSE(deep->enabled());
    EXPECT_TRUE(own->enabled());
    children->SetChildAnimatorsRuntime(true);
    EXPECT_TRUE(near->enabled());
    EXPECT_TRUE(deep->enabled());
}

}  // namespace
}  // namespace bw
