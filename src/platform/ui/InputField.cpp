/*
 * Keeps the edited text, its labels and one focused field shared by all instances. Each text
 * change goes through Apply, which cuts, compares, stores, refreshes the labels and only then
 * notifies. While focused, Update feeds it the frame's typing.
 */
#include "platform/ui/InputField.h"

#include <utility>

#include "platform/core/Utf8.h"
#include "platform/input/Input.h"

namespace bw {
namespace {

void RemoveLastCharacter(std::string& s) {
    const size_t length = utf8::Length(s);
    if (length > 0) s = utf8::CutToCharacters(s, length - 1);
}

std::string Printable(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so multi-byte UTF-8 characters survive; control codes such
        // as newline are dropped.
        if (u >= 0x20 && u != 0x7F) out.push_back(c);
    }
    return out;
}

}  // namespace

void InputField::SetText(const std::string& value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(value, false); }

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit > 0) value = utf8::CutToCharacters(value, static_cast<size_t>(characterLimit));
    // Update gets here every focused frame, so without this check listeners would hear an event
    // each time.
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabels();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    if (InputField* other = Focused()) other->DeactivateInputField();
    focused_ = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus is cleared first, so a listener that ends the edit again returns at once instead of
    // recursing.
    focused_.Reset();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!isFocused()) return;
    std::string value = text_ + Printable(Input::inputString());  // SetText cuts it to the limit
    if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter(value);
    SetText(value);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

void InputField::UpdateLabels() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

}  // namespace bw
