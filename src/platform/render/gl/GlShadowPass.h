#pragma once
#include <memory>
#include <vector>

#include "platform/render/Light.h"
#include "platform/render/gl/GlDrawItem.h"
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
    // Whether the map has the size the quality settings ask for; Prepare makes it so (a large allocation:
    // a frame of its own).
    bool Prepared() const;
    void Prepare();
    // Gives the map's memory back until the next Prepare.
    void Release();
    // Draws the casters and fills the shadow fields of lighting; leaves shadows off when there is
    // nothing to cast or the light casts none. Returns the draw calls made.
    int Render(const Light* sun, const std::vector<DrawItem>& items, LightingUniforms& lighting);

private:
    GlShadowPass(std::shared_ptr<GlProgram> program, std::shared_ptr<GlProgram> batched, int sizeDivisor);
    int MapSize() const;
    void Resize(int size);
    std::shared_ptr<GlProgram> program_;
    std::shared_ptr<GlProgram> batchedProgram_;  // batches of small casters
    GLuint depthTexture_ = 0;
    GLuint framebuffer_ = 0;
    int size_ = 0;
    int sizeDivisor_ = 1;
};

}  // namespace bw::gl
