#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlMeshCache.h"

namespace bw::gl {

struct GpuBatch;

// One sub-mesh of one renderer in this frame. Pointers live until the frame ends.
struct DrawItem {
    const Material* material = nullptr;
    const GpuMesh* mesh = nullptr;
    const Mesh* source = nullptr;     // the mesh's vertices, for batching; null: drawn alone
    const GpuBatch* batch = nullptr;  // set when drawn with others in one batch
    uint32_t subMesh = 0;
    glm::mat4 model{1.0f};
    glm::vec3 center{0.0f};  // world bounds centre, for sorting transparent surfaces and culling
    glm::vec3 extent{0.0f};  // world bounds half size
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
};

// What the lit shaders read about the scene, the same for every camera of a frame.
struct LightingUniforms {
    glm::vec3 sunDir{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 sunColor{0.0f};             // colour times intensity; black without a sun
    SkyColors ambient;
    SkyColors sky;
    float reflectionIntensity = 1.0f;
    glm::vec3 fog{0.0f};  // enabled, start, end
    glm::vec3 fogColor{1.0f};
    glm::mat4 shadowMatrix{1.0f};     // world to shadow-map texture space
    glm::vec4 shadowParams{0.0f};     // strength, bias, filter radius in uv, enabled
    float shadowNormalOffset = 0.0f;  // world units
    GLuint shadowMap = 0;
    GLuint envMap = 0;  // the reflection probe's cube map; 0 mirrors the sky gradient
    float envMaxLod = 0.0f;
};

struct ViewUniforms {
    glm::mat4 viewProj{1.0f};
    glm::mat4 invViewProj{1.0f};
    glm::vec3 cameraPos{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};  // world space, for camera-facing billboards
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};
};

}  // namespace bw::gl
