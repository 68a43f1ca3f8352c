#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bw {

// An engine with input, one event system and one overlay canvas at the reference resolution on a
// 1080 x 1920 screen, so canvas units are screen pixels unless a test changes the screen.
class UiTestScene : public ::testing::Test {
public:
    UiTestScene() { engine.AddSystem(&input); }

    // Also starts a table case afresh: a new scene, no input, the default screen.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        engine.LoadScene(std::make_unique<Scene>());
        if (!screenSaved_) savedScreen_ = Application::screenSize;
        screenSaved_ = true;
        Application::screenSize = {1080, 1920};
        scene().CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasObject = scene().CreateObjectWith<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        root = static_cast<RectTransform*>(&canvasObject->transform());
    }
    void TearDown() override { Application::screenSize = savedScreen_; }

    Scene& scene() { return engine.scene(); }
    EventSystem& events() { return *EventSystem::Current(); }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }

    // A rectangle of the given size centred at a point of its parent (parent's lower-left origin).
    RectTransform& Node(Transform* parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        GameObject* o = scene().CreateObjectWith<RectTransform>(std::move(name), parent ? parent : root);
        auto& rect = static_cast<RectTransform&>(o->transform());
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return rect;
    }
    Image& Picture(Transform* parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        return *Node(parent, std::move(name), centre, size).gameObject().AddComponent<Image>();
    }

    Engine engine;
    InputSystem input;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;

private:
    glm::ivec2 savedScreen_{0};
    bool screenSaved_ = false;
};

}  // namespace bw
