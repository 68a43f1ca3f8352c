#include "platform/ui/InputField.h"

#include <utility>

#include "platform/input/Input.h"

namespace bw {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Keeps the first `limit` characters.
std::string CutToCharacters(const std::string& s, size_t limit) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i]) && count++ == limit) return s.substr(0, i);
    }
    return s;
}

void RemoveLastCharacter(std::string& s) {
    while (!s.empty() && IsContinuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

std::string Printable(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out.push_back(c);
    }
    return out;
}

}  // namespace

void InputField::SetText(const std::string& value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(const std::string& value) { Apply(value, false); }

void InputField::Apply(std::string value, bool notify) {
    if (characterLimit > 0) value = CutToCharacters(value, static_cast<size_t>(characterLimit));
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
