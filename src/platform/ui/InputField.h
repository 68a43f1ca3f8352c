#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace bw {

// A one-line text entry. A click focuses it; while focused it takes the frame's typed text, Backspace
// removes the last character and Enter ends the edit (onEndEdit). A press elsewhere also ends the edit.
// Lengths count UTF-8 characters.
class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    int characterLimit = 0;  // 0: no limit
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Ref<Text> placeholder;    // enabled while the text is empty
    Ref<Text> textComponent;  // shows the text

    const std::string& text() const { return text_; }
    // Cut to characterLimit; raises onValueChanged when the text changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    bool isFocused() const { return Focused() == this; }
    void ActivateInputField();
    // Ends the edit with onEndEdit when it was focused.
    void DeactivateInputField();
    // The field that takes typed text now, or null.
    static InputField* Focused() { return focused_.Get(); }

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Start() override { UpdateLabels(); }
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }

private:
    void Apply(std::string value, bool notify);
    void UpdateLabels();

    std::string text_;
    static inline Ref<InputField> focused_;
};

}  // namespace bw
