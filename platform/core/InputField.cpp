/*
 * Keeps the keyboard focus in one shared reference and edits the text by whole UTF-8 characters. A
 * click takes the focus; typed text comes in through AppendText, while Update handles Backspace
 * and Return for the focused field and copies the text to its display component.
 */
#include "platform/ui.h"

namespace engine {

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// The first `characters` UTF-8 characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        // Stops at the lead byte of the first character too many, so a kept character keeps its
        // continuation bytes: one character of "éa" (3 bytes) ends at byte 2.
        if (!IsContinuationByte(text[end]) && seen++ == characters) break;
    }
    return text.substr(0, end);
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuationByte(last)) return;
    }
}

}  // namespace

// A disabled or inactive field stays stored but does not count as focused; once enabled and active
// again, it has the focus back.
InputField* InputField::focused() {
    InputField* field = FocusedField().get();
    return field && field->enabled && field->gameObject().activeInHierarchy() ? field : nullptr;
}

bool InputField::isFocused() const { return focused() == this; }

void InputField::ActivateInputField() { FocusedField() = this; }

void InputField::DeactivateInputField() {
    if (FocusedField().get() == this) FocusedField() = nullptr;
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::AppendText(std::string_view typed) {
    if (characterLimit > 0) {
        const std::size_t used = CountCharacters(text);
        const auto limit = static_cast<std::size_t>(characterLimit);
        typed = FirstCharacters(typed, used < limit ? limit - used : 0);
    }
    text += typed;
    if (textComponent) textComponent->text = text;
}

void InputField::Update() {
    if (isFocused()) {
        if (Input::GetKeyDown(Key::Backspace)) RemoveLastCharacter(text);
        if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
    }
    if (textComponent) textComponent->text = text;
}

}  // namespace engine
