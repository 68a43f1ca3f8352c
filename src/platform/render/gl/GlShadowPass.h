#pragma once
#include <memory>
#include <vector>

#include "platform/render/Light.h"
#include "platform/render/gl/GlDrawItem.h"
#include "platform/render/gl/GlDrawPart.h"
#include "platform/render/gl/GlProgram.h"

namespace bw::gl {

// The sun's shadow map: an orthographic depth picture fitted around every shadow caster of the frame.
class GlShadowPass {
public:
    // A map of the quality's size.
    GlShadowPass();
    // A map of the quality's size divided by sizeDivisor, drawn with the programs of programsOf.
    GlShadowPass(const GlShadowPass& programsOf, int sizeDivisor);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    bool valid() const { return program_ != nullptr && batchedProgram_ != nullptr; }
    // Gives the map the size the quality settings ask for (a large allocation: a frame of its own).
    void Prepare();
    // Gives the map's memory back until the next Prepare.
    void Release();
    // Draws the casters and fills the shadow fields of lighting; leaves shadows off when there is
    // nothing to cast or the light casts none. Returns the draw calls made. A part after the first draws
    // into the map the earlier parts drew.
    int Render(const Light* sun, const std::vector<DrawItem>& items, LightingUniforms& lighting, DrawPart part = {});
    // The parts of at most `indicesPerPart` indices that the casters make.
    static int PartsFor(const std::vector<DrawItem>& items, size_t indicesPerPart);

private:
    GlShadowPass(std::shared_ptr<GlProgram> program, std::shared_ptr<GlProgram> batched, int sizeDivisor);
    int MapSize() const;
    // The casters in drawing order: the batches, each once, then the items drawn alone.
    static std::vector<const DrawItem*> Casters(const std::vector<DrawItem>& items);
    void Resize(int size);
    std::shared_ptr<GlProgram> program_;
    std::shared_ptr<GlProgram> batchedProgram_;  // batches of small casters
    GLuint depthTexture_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    int sizeDivisor_ = 1;
};

}  // namespace bw::gl
