#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace bw {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scene;
class Text;
class Toggle;
class Transform;

// Where a rectangle sits in its parent: anchors, pivot, offset and size in reference pixels.
struct Box {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec2 pivot{0.5f};

    // Fills the parent, inset by `margin` on every side.
    static Box Fill(float margin = 0.0f);
    // A fixed-size rectangle whose anchor and pivot are the same point of the parent.
    static Box At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // A band across the parent's width at `anchorY`, `height` tall, inset by `sideMargin`.
    static Box Row(float anchorY, float y, float height, float sideMargin = 0.0f);
};

// Builds the interface's pieces with the house look. Every piece gets the object name it is found by.
class UiKit {
public:
    explicit UiKit(Scene& scene) : scene_(scene) {}

    RectTransform& Node(Transform* parent, std::string name, const Box& box);
    Image& Picture(Transform* parent, std::string name, const Box& box, SpritePtr sprite, glm::vec4 color);
    Image& Rounded(Transform* parent, std::string name, const Box& box, glm::vec4 color, int radius, bool shadow);
    Text& Label(Transform* parent, std::string name, const Box& box, std::string text, int size, glm::vec4 color);
    Button& TextButton(Transform* parent, std::string name, const Box& box, std::string label, glm::vec4 color,
                       std::function<void()> onClick);
    Button& IconButton(Transform* parent, std::string name, const Box& box, SpritePtr icon, glm::vec4 color,
                       std::function<void()> onClick);
    // Gives an object what the panel operations expect: a canvas group and the panel animator.
    CanvasGroup& MakePanel(GameObject& object);
    // A hidden panel: a canvas group and the panel animator on one object, a rounded card inside.
    CanvasGroup& Panel(Transform* parent, std::string name, const Box& box, glm::vec4 color);
    // A picture over the whole window (beside a landscape window's column too), behind a popup or a break;
    // it catches the taps there. Stretched, whatever the picture's own shape.
    Image& Backdrop(Transform* parent, std::string name, SpritePtr sprite, glm::vec4 color);
    // A panel over a dimmed full-screen backdrop that catches taps behind it.
    CanvasGroup& Popup(Transform* parent, std::string name, glm::vec2 size, std::string title);
    // A horizontal bar: a track with a filled image above it. Returns the fill.
    Image& FillBar(Transform* parent, std::string name, const Box& box, glm::vec4 color);
    Toggle& Switch(Transform* parent, std::string name, const Box& box, std::string label,
                   std::function<void(bool)> onChange);
    InputField& TextInput(Transform* parent, std::string name, const Box& box, std::string placeholder);

    Scene& scene() { return scene_; }

private:
    Scene& scene_;
};

}  // namespace bw
