/*
 * Finds a key by its name, ignoring case. KeyCodeFromName searches the table of fixed names first
 * and then leaves letters, digits and function keys to Patterned, which computes them; a name that
 * fits neither gives an empty result.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>
#include <utility>

namespace bw {
namespace {

using Named = std::pair<std::string_view, KeyCode>;

// Every enumerator by its own name, then the short forms.
constexpr std::array kNames = {
    Named{"Backspace", KeyCode::Backspace},
    Named{"Tab", KeyCode::Tab},
    Named{"Return", KeyCode::Return},
    Named{"KeypadEnter", KeyCode::KeypadEnter},
    Named{"Escape", KeyCode::Escape},
    Named{"Space", KeyCode::Space},
    Named{"Delete", KeyCode::Delete},
    Named{"LeftArrow", KeyCode::LeftArrow},
    Named{"RightArrow", KeyCode::RightArrow},
    Named{"UpArrow", KeyCode::UpArrow},
    Named{"DownArrow", KeyCode::DownArrow},
    Named{"LeftShift", KeyCode::LeftShift},
    Named{"RightShift", KeyCode::RightShift},
    Named{"LeftControl", KeyCode::LeftControl},
    Named{"RightControl", KeyCode::RightControl},
    Named{"Mouse1", KeyCode::Mouse1},
    Named{"Mouse2", KeyCode::Mouse2},
    Named{"Enter", KeyCode::Return},
    Named{"Esc", KeyCode::Escape},
    Named{"Left", KeyCode::LeftArrow},
    Named{"Right", KeyCode::RightArrow},
    Named{"Up", KeyCode::UpArrow},
    Named{"Down", KeyCode::DownArrow},
    Named{"Shift", KeyCode::LeftShift},
    Named{"Ctrl", KeyCode::LeftControl},
};

// The casts matter because tolower is undefined for negative char values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Right only where the enumerators that follow first are consecutive, as Patterned needs for
// letters, digits and function keys.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// "A".."Z", "0".."9" / "Alpha0".."Alpha9", "F1".."F12".
std::optional<KeyCode> Patterned(std::string_view name) {
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    // "c" is 2 past 'A', so it gives the key two after KeyCode::A.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return Offset(KeyCode::A, upper(name[0]) - 'A');
    // "Alpha7" goes on as "7". The letter test is already past, so "AlphaB" is not taken for B.
    if (name.size() == 6 && SameIgnoringCase(name.substr(0, 5), "Alpha")) name.remove_prefix(5);
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return Offset(KeyCode::Alpha0, name[0] - '0');
    // "F12" gives n = 12 and an offset of 11, while "F0" and "F13" fall through to no key. A lone
    // "F" was already taken as a letter.
    if (name.size() >= 2 && name.size() <= 3 && upper(name[0]) == 'F') {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12) return Offset(KeyCode::F1, n - 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [text, key] : kNames) {
        if (SameIgnoringCase(text, name)) return key;
    }
    return Patterned(name);
}

}  // namespace bw
