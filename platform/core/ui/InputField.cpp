#include "platform/ui.h"

namespace engine {

namespace {

// A line of no known width shows at most this many characters.
constexpr std::size_t kUnmeasuredCharacters = 256;
constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How wide a character is drawn, in ems, taken on the wide side (DejaVu Sans Bold, the widest
// face the game uses): an end of text reckoned with these fits its line, so the last characters
// typed and the caret stay in view however the text is aligned. `lead` is the character's first
// byte; any character outside ASCII counts as wide.
float WidthInEms(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    if (c >= 0x80) return 1.05f;
    if (c == ' ') return 0.35f;
    if (std::string_view("iIjlft.,:;'!|()[]").find(static_cast<char>(c)) != std::string_view::npos) return 0.45f;
    if (std::string_view("mwMW@%").find(static_cast<char>(c)) != std::string_view::npos) return 1.05f;
    if (c >= 'A' && c <= 'Z') return 0.85f;
    return 0.72f;  // digits, the other lower-case letters and signs
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// The first `characters` UTF-8 characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!IsContinuationByte(text[end]) && seen++ == characters) break;
    }
    return text.substr(0, end);
}

// The longest start of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text;
    while (bytes > 0 && IsContinuationByte(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

// One UTF-8 sequence at the start of `s`: its length and code point, or length 0 with the
// length of the longest valid-looking start (at least 1) in `bad` when it is not well formed.
struct Decoded {
    std::size_t length = 0;
    char32_t codePoint = 0;
    std::size_t bad = 1;
};

// The length of the sequence that `lead` starts and the range its second byte must lie in
// (which rules out overlong forms, surrogates and code points past U+10FFFF); length 0 for a byte
// that starts none.
struct Sequence {
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
};

Sequence SequenceOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    return {};
}

Decoded DecodeOne(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) return {1, lead, 0};
    const Sequence sequence = SequenceOf(lead);
    if (sequence.length == 0) return {};
    char32_t cp = lead & (0x7F >> sequence.length);
    Decoded d;
    for (std::size_t i = 1; i < sequence.length; ++i) {
        if (i >= s.size()) return d;
        const auto b = static_cast<unsigned char>(s[i]);
        const bool fits = i == 1 ? b >= sequence.low && b <= sequence.high : IsContinuationByte(s[i]);
        if (!fits) return d;
        cp = (cp << 6) | (b & 0x3F);
        d.bad = i + 1;
    }
    return {sequence.length, cp, 0};
}

// Line breaks, tabs and the other C0 and C1 controls, and the Unicode line and paragraph
// separators: a one-line field holds none of them.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

std::string InputField::CleanText(std::string_view typed) {
    std::string clean;
    clean.reserve(typed.size());
    while (!typed.empty()) {
        const Decoded d = DecodeOne(typed);
        if (d.length == 0) {
            clean += kReplacement;
            typed.remove_prefix(d.bad);
            continue;
        }
        if (!IsControl(d.codePoint)) clean.append(typed.substr(0, d.length));
        typed.remove_prefix(d.length);
    }
    return clean;
}

std::string_view InputField::VisibleText(std::string_view text, float width, int fontSize) {
    std::size_t start = text.size();
    if (!(width > 0) || fontSize <= 0) {
        for (std::size_t seen = 0; start > 0 && seen < kUnmeasuredCharacters;) {
            if (!IsContinuationByte(text[--start])) ++seen;
        }
        return text.substr(start);
    }
    const float ems = width / static_cast<float>(fontSize);
    float used = 0;
    for (std::size_t i = text.size(); i > 0;) {
        if (IsContinuationByte(text[--i])) continue;
        used += WidthInEms(text[i]);
        if (used > ems) break;
        start = i;
    }
    return text.substr(start);
}

InputField* InputField::focused() {
    InputField* field = FocusedField().get();
    return field && field->enabled && field->gameObject().activeInHierarchy() ? field : nullptr;
}

bool InputField::isFocused() const { return focused() == this; }

void InputField::ActivateInputField() { FocusedField() = this; }

void InputField::DeactivateInputField() {
    if (FocusedField().get() == this) FocusedField() = nullptr;
}

void InputField::Awake() {
    // A long text runs past the field's edge; the mask keeps it inside.
    if (!gameObject().GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::AppendText(std::string_view typed) {
    // No hand-over is looked at past what the field can keep, so a huge paste costs no more.
    const std::string clean = CleanText(FirstBytes(typed, kMaxTextBytes));
    std::string_view added = clean;
    if (characterLimit > 0) {
        const std::size_t used = CountCharacters(text);
        const auto limit = static_cast<std::size_t>(characterLimit);
        added = FirstCharacters(added, used < limit ? limit - used : 0);
    }
    added = FirstBytes(added, text.size() < kMaxTextBytes ? kMaxTextBytes - text.size() : 0);
    text += added;
    ShowText();
}

void InputField::RemoveLastCharacter() {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuationByte(last)) return;
    }
}

// Held down, Backspace goes on removing, as a keyboard's own repeat would.
void InputField::RepeatBackspace() {
    backspaceHeld_ += Time::unscaledDeltaTime();
    while (backspaceHeld_ >= nextRepeat_ && !text.empty()) {
        RemoveLastCharacter();
        nextRepeat_ += kRepeatInterval;
    }
}

void InputField::Update() {
    if (isFocused()) {
        if (Input::GetKeyDown(Key::Backspace)) {
            RemoveLastCharacter();
            backspaceHeld_ = 0;
            nextRepeat_ = kRepeatDelay;
        } else if (Input::GetKey(Key::Backspace)) {
            RepeatBackspace();
        }
        if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
    }
    ShowText();
}

// Only the end of the text goes to the widget, so a text of any length costs a drawing of one
// line; cleaned again, for a `text` that code has set directly.
void InputField::ShowText() {
    if (!textComponent) return;
    const auto* rect = textComponent->gameObject().GetComponent<RectTransform>();
    const float width = rect ? rect->size().x : 0;
    textComponent->text = CleanText(VisibleText(text, width, textComponent->fontSize));
}

}  // namespace engine
