#pragma once
#include <glm/glm.hpp>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace bw {

// A mirror-like reflection in a flat surface (the table). On an object with a MeshRenderer whose
// surface is its up plane through its origin: the renderer draws the main camera's view mirrored in
// that plane into `target` (everything but the surface's own layer), and the surface's lit materials
// blend it over their reflection of the sky by their "_Reflectivity".
class PlanarReflection : public Cloneable<PlanarReflection> {
public:
    static constexpr const char* kKeyword = "_PLANAR_REFLECTION";
    static constexpr const char* kTextureProperty = "_ReflectionTex";
    static constexpr const char* kWavesProperty = "_ReflectionWaves";

    // 1 every frame; 2 every second frame, the picture of the frame between staying on the surface.
    int renderEveryNthFrame = 1;
    // Size of the mirrored picture against the camera's picture.
    float resolutionScale = 0.5f;
    // Ripples that wobble the mirrored picture (0 still, 1 water).
    float waves = 0.0f;
    // The mirrored picture; made with the component.
    TexturePtr target = std::make_shared<Texture>();

    PlanarReflection();
    // The plane as (normal, distance) with dot(normal, p) + distance = 0 on the surface.
    glm::vec4 WorldPlane() const;
    // Whether the mirrored picture is drawn in the frame with this number.
    bool DueInFrame(long long frame) const;
    // Gives the surface's materials the picture; every frame, as the themer replaces them.
    void EquipSurface();

protected:
    void LateUpdate() override { EquipSurface(); }
    void OnDisable() override;
};

}  // namespace bw
