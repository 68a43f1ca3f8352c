/*
 * Draws one camera's view of a list of items and counts the draw calls. DrawCamera clears and
 * draws the sky in the first part, gets the culled and sorted surfaces from Visible, cuts them to
 * the part's share and sends the opaque and then the transparent run through DrawItems, with the
 * caller's hook between them. PartsFor goes through the same Visible, so its count fits what
 * DrawCamera shares out. A mirror given to SetMirror stays in force until it is replaced, and
 * changes view, culling and winding together.
 */
#include "platform/render/gl/GlSceneRenderer.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/render/gl/GlBatchCache.h"
#include "platform/scene/Transform.h"

namespace bw::gl {

namespace {

// Reflects points in the plane dot(n, p) + d = 0 (n of unit length).
glm::mat4 ReflectionMatrix(const glm::vec4& plane) {
    const glm::vec3 n(plane);
    glm::mat4 m(1.0f);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) m[column][row] -= 2.0f * n[row] * n[column];
    }
    // For the plane y = 2, n is (0, 1, 0) and w is -2: a point at y = 5 goes to 5 - 10 + 4 = -1,
    // as far below the plane as it was above.
    m[3] = glm::vec4(-2.0f * plane.w * n, 1.0f);
    return m;
}

// The reflection acts on the world before the camera's own matrices, so the mirrored picture lines
// up on screen with the plain view. Position and axes are reflected too, because lighting, sorting
// and billboards need the eye that belongs to viewProj. The viewport's height must not be zero, as
// the aspect divides by it.
ViewUniforms ViewOf(const Camera& camera, glm::ivec2 targetSize, const std::optional<MirrorView>& mirror) {
    const glm::ivec4 vp = camera.PixelViewport(targetSize);
    const float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
    const glm::mat4 reflection = mirror ? ReflectionMatrix(mirror->plane) : glm::mat4(1.0f);
    ViewUniforms view;
    view.viewProj = camera.ProjectionMatrix(aspect) * camera.ViewMatrix() * reflection;
    view.invViewProj = glm::inverse(view.viewProj);
    view.cameraPos = glm::vec3(reflection * glm::vec4(camera.transform().position(), 1.0f));
    view.cameraRight = glm::mat3(reflection) * camera.transform().right();
    view.cameraUp = glm::mat3(reflection) * camera.transform().up();
    return view;
}

// reach is how far the box extends along n, so the sum is the signed distance of its foremost
// corner. With the plane y = 0, a centre at y = -1 and a half height of 0.5 give -0.5 and the item
// goes; a half height of 1.5 gives 0.5 and it stays.
bool HiddenByMirror(const std::optional<MirrorView>& mirror, const DrawItem& item) {
    if (!mirror) return false;
    const glm::vec3 n(mirror->plane);
    const float reach = glm::dot(glm::abs(n), item.extent);
    return item.layer == mirror->hiddenLayer || glm::dot(n, item.center) + mirror->plane.w + reach < 0.0f;
}

// The six planes of the view volume (x, y, z, w with inside where dot(n, p) + w >= 0), from the
// rows of the clip matrix.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProj) {
    // glm indexes columns, so the transpose makes m[0] to m[3] the rows. Clip space keeps -w <= x
    // <= w, hence row 3 plus or minus row 0 for the sides. The planes are not of unit length,
    // which is enough for BoxVisible: it tests a sign, and both distance and reach carry the same
    // scale.
    const glm::mat4 m = glm::transpose(viewProj);
    return {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
}

// Errs towards visible: a box past a corner of the volume can be outside without lying wholly
// behind one plane, and it is then drawn for nothing.
bool BoxVisible(const std::array<glm::vec4, 6>& planes, const DrawItem& item) {
    for (const glm::vec4& plane : planes) {
        const glm::vec3 n(plane);
        const float reach = glm::dot(glm::abs(n), item.extent);
        if (glm::dot(n, item.center) + plane.w + reach < 0.0f) return false;
    }
    return true;
}

// Opaque: by queue, then grouped by shader and material to save state changes. Transparent: by queue,
// then farthest first so that nearer glass blends over what is behind it.
void SortForDrawing(std::vector<const DrawItem*>& opaque, std::vector<const DrawItem*>& transparent,
                    const glm::vec3& eye) {
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->material->renderQueue != b->material->renderQueue) {
            return a->material->renderQueue < b->material->renderQueue;
        }
        if (a->material->shader != b->material->shader) return a->material->shader < b->material->shader;
        // The address order has no meaning of its own; it puts items of one material side by side
        // so that DrawItems can skip binding it again.
        return a->material < b->material;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [&eye](const DrawItem* a, const DrawItem* b) {
        if (a->material->renderQueue != b->material->renderQueue) {
            return a->material->renderQueue < b->material->renderQueue;
        }
        const glm::vec3 da = a->center - eye, db = b->center - eye;
        // Squared distances sort as distances do: 5 units away gives 25 and comes before 3 units
        // with 9. Centres are compared, not nearest points.
        return glm::dot(da, da) > glm::dot(db, db);
    });
}

}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// The sky case clears colour as well, so the background colour shows when the sky program cannot
// be built.
void GlSceneRenderer::Clear(const Camera& camera) {
    GLbitfield bits = 0;
    if (camera.clearFlags == CameraClear::Sky || camera.clearFlags == CameraClear::SolidColor) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClear::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
    // glClear obeys the depth mask, so writing must be on before depth is cleared.
    glDepthMask(GL_TRUE);
    if (bits) glClear(bits);
}

// The sky neither tests nor writes depth, so it must come before the surfaces, which then cover it
// wherever they are. A chosen material of another shader is replaced by the default one, with one
// warning per renderer.
int GlSceneRenderer::DrawSky(const ViewUniforms& view, const LightingUniforms& lighting) {
    if (!defaultSky_) defaultSky_ = MakeSkyMaterial(SkyColors{});
    const MaterialPtr& chosen = RenderSettings::skybox;
    const bool usable = chosen && chosen->shader == "Sky";
    if (chosen && !usable && !reportedSkyShader_) {
        log::Warning("Render: the sky material uses '" + chosen->shader + "', not Sky; the default sky is drawn");
        reportedSkyShader_ = true;
    }
    const Material& sky = usable ? *chosen : *defaultSky_;
    ShaderVariant* variant = shaders_.VariantFor(sky);
    if (!variant) return 0;
    if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
    variant->program->Use();
    variant->program->Set("u_invViewProj", view.invViewProj);
    variant->program->Set("u_cameraPos", view.cameraPos);
    variant->program->Set("u_sunDir", lighting.sunDir);
    GlShaderLibrary::BindMaterial(*variant, sky, textures_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The vertex shader makes the three corners from gl_VertexID, so this vertex array has no
    // attributes.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}

void GlSceneRenderer::ApplyRenderState(const Material& material) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (material.transparent) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that it builds up as coverage: 0.5 over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75, where the colour factors would leave 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    if (material.cullMode == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(material.cullMode == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

int GlSceneRenderer::DrawItems(const std::vector<const DrawItem*>& items, const ViewUniforms& view,
                               const LightingUniforms& lighting) {
    // Front faces wind clockwise on screen: the scene is left-handed (+Z forward). A mirror turns them.
    glFrontFace(mirror_ ? GL_CCW : GL_CW);
    int drawCalls = 0;
    const GlProgram* bound = nullptr;
    const Material* boundMaterial = nullptr;
    for (const DrawItem* item : items) {
        ShaderVariant* variant = shaders_.VariantFor(*item->material, item->batch != nullptr);
        if (!variant) continue;
        GlProgram& program = *variant->program;
        // Uniforms belong to a program, so a newly bound one gets lighting and view, and even the
        // same material must be fed to it again. That happens when a material is drawn both
        // batched and alone, which takes two programs.
        if (&program != bound) {
            program.Use();
            GlShaderLibrary::BindLighting(program, lighting, view);
            bound = &program;
            boundMaterial = nullptr;
        }
        if (item->material != boundMaterial) {
            ApplyRenderState(*item->material);
            GlShaderLibrary::BindMaterial(*variant, *item->material, textures_);
            boundMaterial = item->material;
        }
        program.Set("u_receiveShadows", item->receiveShadows ? 1.0f : 0.0f);
        if (item->batch) {
            DrawBatch(program, *item->batch);
        } else {
            program.Set("u_model", item->model);
            // The inverse transpose keeps normals at right angles to a stretched surface: a scale
            // of 2 along x scales the normal's x by 0.5. The model matrix must be invertible.
            program.Set("u_normalMatrix", glm::mat3(glm::transpose(glm::inverse(item->model))));
            const GpuSubMesh& sub = item->mesh->subMeshes[item->subMesh];
            glBindVertexArray(item->mesh->vao);
            // The last argument is a byte offset into the vertex array's index buffer: a first
            // index of 300 gives 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(sub.firstIndex) * sizeof(uint32_t)));
        }
        ++drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return drawCalls;
}

// The result points into items, so that list must stay alive and unchanged while the surfaces are
// in use.
GlSceneRenderer::Surfaces GlSceneRenderer::Visible(const Camera& camera, const ViewUniforms& view,
                                                   const std::vector<DrawItem>& items) {
    const std::array<glm::vec4, 6> planes = FrustumPlanes(view.viewProj);
    Surfaces surfaces;
    for (const DrawItem& item : items) {
        if (!camera.SeesLayer(item.layer) || !BoxVisible(planes, item) || HiddenByMirror(mirror_, item)) continue;
        (item.material->transparent ? surfaces.transparent : surfaces.opaque).push_back(&item);
    }
    SortForDrawing(surfaces.opaque, surfaces.transparent, view.cameraPos);
    DropRepeatedBatches(surfaces.opaque);
    DropRepeatedBatches(surfaces.transparent);
    return surfaces;
}

// VariantFor stores what it builds, so the result can be dropped here. Keywords or a graphics tier
// changed afterwards make another key, and so a new build at the next draw.
void GlSceneRenderer::PreparePrograms(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) shaders_.VariantFor(*item.material, item.batch != nullptr);
}

int GlSceneRenderer::PartsFor(const Camera& camera, glm::ivec2 targetSize, const std::vector<DrawItem>& items,
                              size_t indicesPerPart) {
    Surfaces surfaces = Visible(camera, ViewOf(camera, targetSize, mirror_), items);
    surfaces.opaque.insert(surfaces.opaque.end(), surfaces.transparent.begin(), surfaces.transparent.end());
    // The gl:: is needed: the bare name would find this member and not the free function.
    return gl::PartsFor(surfaces.opaque, indicesPerPart);
}

int GlSceneRenderer::DrawCamera(const Camera& camera, glm::ivec2 targetSize, const std::vector<DrawItem>& items,
                                const LightingUniforms& lighting, const BetweenPasses& betweenPasses, DrawPart part) {
    const glm::ivec4 vp = camera.PixelViewport(targetSize);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    // glClear ignores the viewport, so without the scissor a camera covering half the target would
    // wipe the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    const ViewUniforms view = ViewOf(camera, targetSize, mirror_);
    int drawCalls = 0;
    if (part.first()) {
        Clear(camera);
        if (camera.clearFlags == CameraClear::Sky) drawCalls += DrawSky(view, lighting);
    }
    // The parts share out the opaque surfaces and then the transparent ones, in one drawing order.
    Surfaces surfaces = Visible(camera, view, items);
    // Taken before the move below; it is the index in ordered where the transparent surfaces
    // begin.
    const size_t opaqueCount = surfaces.opaque.size();
    std::vector<const DrawItem*> ordered = std::move(surfaces.opaque);
    ordered.insert(ordered.end(), surfaces.transparent.begin(), surfaces.transparent.end());
    const std::vector<const DrawItem*> mine = ItemsOfPart(ordered, part);
    const auto firstTransparent =
        std::find_if(mine.begin(), mine.end(), [](const DrawItem* item) { return item->material->transparent; });
    drawCalls += DrawItems({mine.begin(), firstTransparent}, view, lighting);
    // Between the passes: in the part that draws the first transparent surface, or the last when none does.
    const bool opaqueDone = firstTransparent != mine.end() ? *firstTransparent == ordered[opaqueCount] : part.last();
    // With 10 opaque and 4 transparent surfaces, ordered[10] is the first transparent one. A part
    // whose first transparent surface is ordered[12] finds another pointer and skips the hook,
    // which ran in an earlier part.
    if (betweenPasses && opaqueDone) {
        // The hook may draw outside the camera's rectangle and change the viewport, so both are
        // restored after it. The scissor rectangle is not set again, so the hook has to leave that
        // as it found it.
        glDisable(GL_SCISSOR_TEST);
        drawCalls += betweenPasses(view.viewProj);
        glViewport(vp.x, vp.y, vp.z, vp.w);
        glEnable(GL_SCISSOR_TEST);
    }
    drawCalls += DrawItems({firstTransparent, mine.end()}, view, lighting);
    glDisable(GL_SCISSOR_TEST);
    return drawCalls;
}

}  // namespace bw::gl
