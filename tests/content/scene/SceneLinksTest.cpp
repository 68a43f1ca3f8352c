/*
 * Builds the real game scene, checks that it has no unbound link, then adds a component with one
 * to prove that the search would find it.
 */
#include <gtest/gtest.h>

#include "core/links/Link.h"
#include "core/links/SceneLinks.h"
#include "core/links/Spawner.h"
#include "platform/core/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class NeedsASpawner : public Component, public HasLinks {
public:
    Link<Spawner> Spwn;
    // The test leaves Spwn unbound on purpose; the two names form the text reported for it,
    // NeedsASpawner.Spwn.
    void ListLinks(LinkCheck& check) const override { check.Need(Spwn, "NeedsASpawner", "Spwn"); }
};

class SceneLinksTest : public GameFixture {};

TEST_F(SceneLinksTest, TheGameSceneIsBuiltWithEveryLinkBound) {
    StartGame();
    Scene& scene = app->engine().scene();
    EXPECT_EQ(UnboundLinks(scene), std::vector<std::string>{});

    // An inactive component still counts.
    GameObject& object = *scene.CreateObject("Unbound");
    object.AddComponent<NeedsASpawner>();
    object.SetActive(false);
    EXPECT_EQ(UnboundLinks(scene), std::vector<std::string>{"NeedsASpawner.Spwn"});
}

}  // namespace
}  // namespace bw
