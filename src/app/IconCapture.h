#pragma once
#include "core/links/SceneCapture.h"
#include "platform/scene/Component.h"

namespace bw {

class GameApp;

// The icon camera's pictures, drawn by the program's renderer.
class IconCapture : public Component, public SceneCapture {
public:
    GameApp* App = nullptr;  // outlives the scene

    bool RenderCameraTarget(Texture& target) override;
};

}  // namespace bw
