/*
 * Checks how a Material stores its values and how a MeshRenderer chooses, shares and copies
 * materials, with no drawing involved. The first tests work on a Material alone: setting,
 * overwriting, missing names, keywords and cloning. The later ones put renderers into a local
 * Scene, where several may hold the same material until InstanceMaterial gives one its own copy.
 * MaterialFor then tells which material a sub-mesh would be drawn with.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/Scene.h"

namespace bw {
namespace {

TEST(MaterialTest, PropertiesReadBackAndFallBackWhenMissing) {
    Material m("Standard", "Soap");
    auto tex = std::make_shared<Texture>();
    m.SetColor("_Color", {1, 0, 0, 1});
    m.SetColor("_Color", {0, 1, 0, 1});  // overwrite, not a second entry
    m.SetFloat("_Glossiness", 0.8f);
    m.SetTexture("_MainTex", tex);

    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(m.colors().size(), 1u);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.8f);
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    EXPECT_TRUE(m.HasProperty("_Glossiness"));

    // Each kind is its own namespace: a colour named like a float is not that float.
    EXPECT_FLOAT_EQ(m.GetFloat("_Color", -1.0f), -1.0f);
    // The second argument comes back when the name is missing, and asking does not create an
    // entry, as HasProperty confirms below.
    EXPECT_EQ(m.GetColor("_EmisColor", glm::vec4(0.5f)), glm::vec4(0.5f));
    EXPECT_EQ(m.GetTexture("_BumpMap"), nullptr);
    EXPECT_FALSE(m.HasProperty("_EmisColor"));
}

TEST(MaterialTest, KeywordsAndTransparency) {
    Material m;
    m.EnableKeyword("_SPARKLE");
    m.EnableKeyword("_SPARKLE");
    EXPECT_TRUE(m.IsKeywordEnabled("_SPARKLE"));
    // Keywords form a set and are not counted, so a single disable undoes two enables.
    EXPECT_EQ(m.keywords().size(), 1u);
    m.DisableKeyword("_SPARKLE");
    // Disabling a keyword that was never enabled does nothing.
    m.DisableKeyword("_NEVER_SET");
    EXPECT_FALSE(m.IsKeywordEnabled("_SPARKLE"));

    EXPECT_FALSE(m.transparent);
    m.MakeTransparent();
    EXPECT_TRUE(m.transparent);
    // The flag and the queue change together in one call.
    EXPECT_EQ(m.renderQueue, RenderQueue::kTransparent);
}

TEST(MaterialTest, CloneIsIndependent) {
    auto original = std::make_shared<Material>("Standard", "Toy");
    original->SetColor("_Color", {1, 1, 1, 1});
    original->EnableKeyword("_SPARKLE");
    MaterialPtr copy = original->Clone();
    // Both changes overwrite or remove something the original also has, so storage shared between
    // the two would show up in the original.
    copy->SetColor("_Color", {0, 0, 0, 1});
    copy->DisableKeyword("_SPARKLE");
    EXPECT_EQ(original->GetColor("_Color"), glm::vec4(1, 1, 1, 1));
    EXPECT_TRUE(original->IsKeywordEnabled("_SPARKLE"));
    EXPECT_EQ(copy->name, "Toy");
}

TEST(MaterialTest, RendererInstanceLeavesTheSharedMaterialAlone) {
    Scene scene;
    auto shared = std::make_shared<Material>("Standard", "Shared");
    shared->SetColor("_Color", {1, 0, 0, 1});
    auto* a = scene.CreateObject("a")->AddComponent<MeshRenderer>();
    auto* b = scene.CreateObject("b")->AddComponent<MeshRenderer>();
    a->materials = {shared};
    b->materials = {shared};

    // The first call puts a copy in the renderer's first slot; later calls return that copy, so
    // both edits land on one material.
    a->InstanceMaterial().SetColor("_Color", {0, 0, 1, 1});
    Material& again = a->InstanceMaterial();  // the same instance, not a copy of a copy
    again.SetFloat("_Glossiness", 0.1f);

    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    // Compares pointers: b must still hold the shared object itself, not an equal copy.
    EXPECT_EQ(b->MaterialFor(0), shared.get());
    EXPECT_EQ(a->MaterialFor(0)->GetColor("_Color"), glm::vec4(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(a->MaterialFor(0)->GetFloat("_Glossiness"), 0.1f);
}

TEST(MaterialTest, SubMeshesBeyondTheListUseTheLastMaterial) {
    Scene scene;
    auto* r = scene.CreateObject("r")->AddComponent<MeshRenderer>();
    // With an empty list there is no last material to fall back on, so the result is null.
    EXPECT_EQ(r->MaterialFor(0), nullptr);
    auto body = std::make_shared<Material>();
    auto cut = std::make_shared<Material>();
    r->materials = {body, cut};
    EXPECT_EQ(r->MaterialFor(0), body.get());
    EXPECT_EQ(r->MaterialFor(1), cut.get());
    // Index 5 is past the end of two entries and is served by entry 1.
    EXPECT_EQ(r->MaterialFor(5), cut.get());
}

TEST(MaterialTest, WorldBoundsFollowTheTransform) {
    Scene scene;
    GameObject* object = scene.CreateObject("cube");
    auto* r = object->AddComponent<MeshRenderer>();
    r->mesh = MakeCube(glm::vec3(2.0f));
    object->transform().localPosition = {10, 0, 0};
    object->transform().localScale = {1, 3, 1};
    // The cube reaches 1 from its centre: x becomes 10 - 1 to 10 + 1, and y is scaled to -3..3.
    const Bounds b = r->WorldBounds();
    EXPECT_NEAR(b.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(b.max.x, 11.0f, 1e-5f);
    EXPECT_NEAR(b.min.y, -3.0f, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace bw
