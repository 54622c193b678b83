#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The keyboard keys a player chose for the game's own keys: the six attacks ("1"-"6"), the speed
// ("space") and the pause ("escape"), as Input::GetKeyDown names them. A key is named as the
// window names it ("Q", "Space", "Left Shift"). The window turns a key press into the game's key
// through this table, a Controls screen changes it, and the settings file keeps it.
class KeyBindings {
public:
    struct Binding {
        std::string action;      // the game's key
        std::string key;         // the keyboard's key for it now
        std::string defaultKey;  // and out of the box
    };

    KeyBindings();
    const std::vector<Binding>& All() const { return bindings_; }
    // The game's key that a keyboard key stands for; null when it stands for none.
    const std::string* ActionOf(const std::string& key) const;
    // The keyboard key of a game's key; empty for one that is not in the table.
    std::string KeyOf(const std::string& action) const;
    // A key taken by another game's key goes over to it in exchange, so no key ever does two
    // things and none is lost. False, changing nothing, for an unknown action, an empty key or a
    // reserved one (but a game's key takes its own default back).
    bool Bind(const std::string& action, const std::string& key);
    void ResetToDefaults();

    // The next key pressed goes to this game's key (a row of the Controls screen asked for it).
    void Listen(const std::string& action);
    void StopListening();
    // The game's key waiting for its new key; empty when none waits.
    const std::string& Listening() const { return listening_; }
    // A key pressed while one waits: it is bound (Escape gives the wait up), and true; false when
    // none waits, or for another reserved key, which goes on to do what it does.
    bool Take(const std::string& key);

    // Moves on at every change (a binding, a reset, a wait begun or ended), so whoever shows or
    // keeps the table knows when to look again.
    uint64_t Revision() const { return revision_; }

    // A key's name as a hint shows it: capitals, "ESC" for the escape key.
    static std::string Label(const std::string& key);
    // Keys the keyboard's ring and the window keep for themselves: the arrows, Enter, F11, and
    // Escape, which goes back (and is the pause's key out of the box). None is bound to anything
    // else; Escape pressed while a key is waited for gives the wait up.
    static bool Reserved(const std::string& key);

private:
    Binding* Find(const std::string& action);
    std::vector<Binding> bindings_;
    std::string listening_;
    uint64_t revision_ = 0;
};

}  // namespace platform
