#pragma once

namespace bw {

struct Texture;

// Pictures the game takes of its own scene. The program implements it where its renderer lives.
class SceneCapture {
public:
    // Draws a frame now, so that every camera with a target texture draws into it, and reads `target`'s
    // pixels back. False when nothing can be drawn here.
    virtual bool RenderCameraTarget(Texture& target) = 0;

protected:
    ~SceneCapture() = default;
};

}  // namespace bw
