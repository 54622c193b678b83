/*
 * Maps keys to actions through a small table that starts with each action on its default key. A
 * rebind can be made directly with Bind, or by Listen followed by Take, which gives the next
 * acceptable key to the listening action. The revision rises when a binding is set or listening
 * starts or ends.
 */
#include "platform/KeyBindings.h"

#include <cctype>
#include <utility>

namespace platform {

KeyBindings::KeyBindings()
    : bindings_{{"1", "1", "1"},
                {"2", "2", "2"},
                {"3", "3", "3"},
                {"4", "4", "4"},
                {"5", "5", "5"},
                {"6", "6", "6"},
                {"space", "Space", "Space"},
                {"escape", "Escape", "Escape"}} {}

const std::string* KeyBindings::ActionOf(const std::string& key) const {
    for (const Binding& b : bindings_)
        if (b.key == key) return &b.action;
    return nullptr;
}

std::string KeyBindings::KeyOf(const std::string& action) const {
    for (const Binding& b : bindings_)
        if (b.action == action) return b.key;
    return "";
}

KeyBindings::Binding* KeyBindings::Find(const std::string& action) {
    for (Binding& b : bindings_)
        if (b.action == action) return &b;
    return nullptr;
}

bool KeyBindings::Bind(const std::string& action, const std::string& key) {
    Binding* binding = Find(action);
    // A reserved key is refused unless it is this action's own default, so "escape" can be put
    // back on Escape.
    if (!binding || key.empty() || (Reserved(key) && key != binding->defaultKey)) return false;
    // The previous holder gets this action's old key in exchange: binding "1" to Space from the
    // defaults leaves "space" on 1.
    for (Binding& other : bindings_)
        if (&other != binding && other.key == key) other.key = binding->key;
    binding->key = key;
    ++revision_;
    return true;
}

void KeyBindings::ResetToDefaults() {
    for (Binding& b : bindings_) b.key = b.defaultKey;
    listening_.clear();
    ++revision_;
}

void KeyBindings::Listen(const std::string& action) {
    if (!Find(action)) return;
    listening_ = action;
    ++revision_;
}

void KeyBindings::StopListening() {
    if (listening_.empty()) return;
    listening_.clear();
    ++revision_;
}

bool KeyBindings::Take(const std::string& key) {
    if (listening_.empty()) return false;
    // Tested before Reserved, which also lists Escape and would leave the listening on.
    if (key == "Escape") {
        StopListening();
        return true;
    }
    if (Reserved(key)) return false;
    std::string action = std::exchange(listening_, {});
    // Listening has ended even if Bind refuses, as it does for an empty key, so the revision must
    // still rise.
    if (!Bind(action, key)) ++revision_;
    return true;
}

std::string KeyBindings::Label(const std::string& key) {
    if (key == "Escape") return "ESC";
    std::string label = key;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}

bool KeyBindings::Reserved(const std::string& key) {
    for (const char* reserved :
         {"Up", "Down", "Left", "Right", "Return", "Keypad Enter", "F11", "Escape", "AC Back"})
        if (key == reserved) return true;
    return false;
}

}  // namespace platform
