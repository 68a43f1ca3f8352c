#pragma once
#include <vector>

#include "core/links/Link.h"
#include "core/links/SceneCapture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class TableAndLightingThemer;

// Photographs the real knife and table models for their selection buttons and for the gifts that show
// them. The pictures exist from the start (the scene fills them with painted cards) and their pixels are
// replaced by the photographs the first time the renderer can draw them.
class ThemePictures : public Component, public HasLinks {
public:
    static constexpr int kCellPixels = 192;

    Ref<TableAndLightingThemer> Themer;
    // The renderer, which draws the studio's camera.
    Link<SceneCapture> Capture;
    int StudioLayer = 0;  // seen by the studio's camera alone
    std::vector<TexturePtr> KnifePictures, TablePictures;

    // Photographs every knife and table once; false (the cards stay) when nothing can be drawn here.
    bool TakePictures();
    bool Taken() const { return taken_; }

    void ListLinks(LinkCheck& check) const override;

private:
    bool taken_ = false;
    bool tried_ = false;
};

}  // namespace bw
