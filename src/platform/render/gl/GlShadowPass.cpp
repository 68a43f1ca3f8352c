/*
 * Draws the shadow casters as the sun sees them into a depth texture and fills the uniforms needed
 * to look it up. Render wraps the casters in a sphere, builds an orthographic light matrix around
 * it, then draws batches before single items. The texture and framebuffer names last as long as
 * the object; Resize only replaces the storage behind them. Drawing may be spread over several
 * parts, which need the same casters, light and map size, because only the first part clears the
 * map.
 */
#include "platform/render/gl/GlShadowPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/render/QualitySettings.h"
#include "platform/render/gl/GlBatchCache.h"
#include "platform/render/gl/GlShaderSources.h"

namespace bw::gl {

namespace {

constexpr int kEmptyMapSize = 1;

constexpr float kNormalOffsetTexels = 1.5f;  // kept bound when shadows are off, so samplers always see a depth map

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

// A sphere around the casters' model-space bounds corners, conservative but stable as things move.
bool CasterSphere(const std::vector<DrawItem>& items, Sphere& out) {
    glm::vec3 lo(0.0f), hi(0.0f);
    bool any = false;
    for (const DrawItem& item : items) {
        if (!item.castShadows) continue;
        const Bounds& b = item.mesh->bounds;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i pick min or max per axis, so i = 5 (binary 101) gives max.x,
            // min.y, max.z.
            const glm::vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                   (i & 4) ? b.max.z : b.min.z);
            const glm::vec3 p(item.model * glm::vec4(corner, 1.0f));
            // The first corner seeds the box; starting from the zero vectors would stretch it to
            // the world origin.
            lo = any ? glm::min(lo, p) : p;
            hi = any ? glm::max(hi, p) : p;
            any = true;
        }
    }
    if (!any) return false;
    out.center = (lo + hi) * 0.5f;
    // Half the box diagonal: a 6 by 8 by 0 box gives radius 5. The floor keeps the projection from
    // collapsing when all corners coincide.
    out.radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);
    return true;
}

// The eye sits two radii before the centre, so the sphere spans depths r to 3r, exactly the near
// and far planes. This relies on direction having unit length.
glm::mat4 LightViewProjection(const glm::vec3& direction, const Sphere& s) {
    // A nearly vertical light would be parallel to the Y up vector, leaving lookAt no usable side
    // axis, so Z takes over.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 eye = s.center - direction * (s.radius * 2.0f);
    const glm::mat4 view = glm::lookAtRH(eye, s.center, up);
    const glm::mat4 projection = glm::orthoRH_NO(-s.radius, s.radius, -s.radius, s.radius, s.radius, s.radius * 3.0f);
    return projection * view;
}

}  // namespace

GlShadowPass::GlShadowPass()
    : GlShadowPass(GlProgram::Build("shadow", kShadowVertex, kShadowFragment),
                   GlProgram::Build("shadow batched", kShadowVertex, kShadowFragment, kBatchedDefine), 1) {}

GlShadowPass::GlShadowPass(const GlShadowPass& programsOf, int sizeDivisor)
    : GlShadowPass(programsOf.program_, programsOf.batchedProgram_, sizeDivisor) {}

// The programs are shared, so either pass may be destroyed first. A divisor below 1 becomes 1,
// which keeps MapSize from dividing by zero.
GlShadowPass::GlShadowPass(std::shared_ptr<GlProgram> program, std::shared_ptr<GlProgram> batched, int sizeDivisor)
    : program_(std::move(program)), batchedProgram_(std::move(batched)), sizeDivisor_(std::max(sizeDivisor, 1)) {
    glGenTextures(1, &depthTexture_);
    glGenFramebuffers(1, &framebuffer_);
    Resize(kEmptyMapSize);
}

GlShadowPass::~GlShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depthTexture_);
}

// A setting of 2048 with divisor 4 gives 512; 32 with divisor 4 would give 8 and is raised to 16.
int GlShadowPass::MapSize() const { return std::max(QualitySettings::shadowMapSize / sizeDivisor_, 16); }

void GlShadowPass::Prepare() { Resize(MapSize()); }
void GlShadowPass::Release() { Resize(kEmptyMapSize); }

void GlShadowPass::Resize(int size) {
    // Keeping the storage when the size is unchanged also keeps the depth drawn by earlier parts,
    // as Render calls this for each part that draws.
    if (size == size_) return;
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of comparing a reference depth with the stored one, and passes
    // where the reference is no farther from the light.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
}

std::vector<const DrawItem*> GlShadowPass::Casters(const std::vector<DrawItem>& items) {
    std::vector<const DrawItem*> batched, alone;
    for (const DrawItem& item : items) {
        if (item.castShadows && !item.material->transparent) (item.batch ? batched : alone).push_back(&item);
    }
    DropRepeatedBatches(batched);
    batched.insert(batched.end(), alone.begin(), alone.end());
    return batched;
}

// Counts over the same list that Render splits, so part numbers agree. The gl:: prefix is needed
// because this member hides the namespace function.
int GlShadowPass::PartsFor(const std::vector<DrawItem>& items, size_t indicesPerPart) {
    return gl::PartsFor(Casters(items), indicesPerPart);
}

int GlShadowPass::Render(const Light* sun, const std::vector<DrawItem>& items, LightingUniforms& lighting,
                         DrawPart part) {
    // Set before any early return, so the sampler gets a depth texture even without shadows; the
    // zero params then stay in place.
    lighting.shadowMap = depthTexture_;
    lighting.shadowParams = glm::vec4(0.0f);
    Sphere sphere;
    const bool wanted = valid() && sun && sun->shadows != LightShadows::None && QualitySettings::shadows;
    if (!wanted || !CasterSphere(items, sphere)) return 0;

    const int size = MapSize();
    Resize(size);
    const glm::mat4 lightViewProj = LightViewProjection(sun->Direction(), sphere);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // cut pieces may be open; both sides cast
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be enabled before the clear below.
    glDepthMask(GL_TRUE);
    if (part.first()) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the light, more on steep slopes, so surfaces don't shadow
    // themselves.
    glPolygonOffset(1.5f, 2.0f);
    int drawCalls = 0;
    const GlProgram* bound = nullptr;
    for (const DrawItem* item : ItemsOfPart(Casters(items), part)) {
        GlProgram& program = item->batch ? *batchedProgram_ : *program_;
        // Casters lists batches first, so the program changes at most once per call, and the
        // matrix is set again for the new program.
        if (&program != bound) {
            program.Use();
            program.Set("u_lightViewProj", lightViewProj);
            bound = &program;
        }
        if (item->batch) {
            DrawBatch(program, *item->batch);
        } else {
            const GpuSubMesh& sub = item->mesh->subMeshes[item->subMesh];
            program.Set("u_model", item->model);
            glBindVertexArray(item->mesh->vao);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
        }
        ++drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Maps clip coordinates from -1..1 to the 0..1 of texture lookups and stored depth: -1 * 0.5 +
    // 0.5 = 0.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    lighting.shadowMatrix = toTexture * lightViewProj;
    const float texel = 1.0f / static_cast<float>(size);
    lighting.shadowParams = {sun->shadowStrength, sun->shadowBias, texel * QualitySettings::shadowSoftness, 1.0f};
    // The map spans 2 * radius world units, so this is 1.5 texels in world units: radius 10 at
    // size 2000 gives 1.5 * 20 / 2000 = 0.015.
    lighting.shadowNormalOffset = kNormalOffsetTexels * 2.0f * sphere.radius * texel;
    return drawCalls;
}

}  // namespace bw::gl
