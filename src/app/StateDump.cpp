/*
 * Builds a JSON snapshot of the game from the controller's static totals and the scene's interface
 * objects. StateDump walks the scene's roots, keeps those that carry a Canvas and hands each to
 * Element, which calls itself for the children, so the output nests as the scene does. The ordered
 * JSON type keeps keys in the order they are inserted.
 */
#include "app/StateDump.h"

#include "core/GameController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

const char* StateName(GameState state) {
    switch (state) {
        case GameState::MENU:
            return "MENU";
        case GameState::GAME:
            return "GAME";
        case GameState::LEVELCOMPLETE:
            return "LEVELCOMPLETE";
    }
    return "?";
}

Json Totals() {
    using GC = GameController;
    // The braces make an object, not an array, because each item is a pair that starts with a
    // string.
    return Json{{"COINS", GC::COINS},
                {"LEVEL", GC::LEVEL},
                {"EXP", GC::EXP},
                {"CURRENTSTARS", GC::CURRENTSTARS},
                {"BESTSCORE", GC::BESTSCORE},
                {"CURRENTSCORE", GC::CURRENTSCORE},
                {"SCORE_AT_LEVEL_START", GC::SCORE_AT_LEVEL_START},
                {"EXP_AT_LEVEL_START", GC::EXP_AT_LEVEL_START},
                {"COINS_AT_LEVEL_START", GC::COINS_AT_LEVEL_START},
                {"KS_PIECES_CUT", GC::KS_PIECES_CUT}};
}

// The control's own switch, if the object is a control.
bool ControlInteractable(const GameObject& object) {
    // The first control found decides; an object with none counts as interactable, so only its
    // groups can switch it off.
    if (auto* button = object.GetComponent<Button>()) return button->interactable;
    if (auto* toggle = object.GetComponent<Toggle>()) return toggle->interactable;
    if (auto* field = object.GetComponent<InputField>()) return field->interactable;
    return true;
}

Json Element(const GameObject& object) {
    Json element{{"name", object.name},
                 {"active", object.activeInHierarchy()},
                 {"alpha", CanvasGroup::GroupAlpha(object)},
                 {"interactable", CanvasGroup::GroupInteractable(object) && ControlInteractable(object)}};
    if (auto* text = object.GetComponent<Text>()) element["text"] = text->text;
    // Runs after the Text line, so an object with both components reports the field's text.
    if (auto* field = object.GetComponent<InputField>()) element["text"] = field->text();
    Json children = Json::array();
    for (const Transform* child : object.transform().Children()) {
        // A child without a RectTransform is skipped together with everything below it.
        if (dynamic_cast<const RectTransform*>(child) != nullptr) children.push_back(Element(child->gameObject()));
    }
    // A leaf gets no "children" key at all, so readers have to test for it.
    if (!children.empty()) element["children"] = std::move(children);
    return element;
}

}  // namespace

Json StateDump(const Scene& scene) {
    Json interfaceTree = Json::array();
    for (const Transform* root : scene.Roots()) {
        if (root->gameObject().GetComponent<Canvas>() != nullptr) interfaceTree.push_back(Element(root->gameObject()));
    }
    return Json{
        {"gameState", StateName(GameController::gameState)}, {"totals", Totals()}, {"interface", interfaceTree}};
}

}  // namespace bw
