#pragma once
#include <map>
#include <cstdint>
#include <string>

#include "app/autoplay/BotHands.h"
#include "platform/Engine.h"

// What a rule may use on one frame: the screen as the player sees it (objects found by their
// stable names, active ones only), the hands, and the bot's own notes about the scene it is in.
// Nothing here writes a game field; the notes are forgotten when the scene changes.
class BotTurn {
public:
    BotTurn(platform::Engine& engine, BotHands& hands) : engine_(engine), hands_(hands) {}

    platform::Engine& GetEngine() { return engine_; }
    BotHands& Hands() { return hands_; }
    // The active object at this path or of this name, or null.
    platform::GameObject* Find(const std::string& pathOrName) const;
    template <class T>
    T* FindComponent(const std::string& pathOrName) const {
        platform::GameObject* object = Find(pathOrName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Taps the object if it shows; false if it does not.
    bool Tap(const std::string& pathOrName);
    // Taps the object if it shows and was not tapped in the last second and a half: a button
    // that leaves the scene gets one press, and a press lost in a fade gets another.
    bool Press(const std::string& pathOrName);
    // The bot's counters for this scene, zero until set.
    int& Note(const std::string& name) { return notes_[name]; }
    void Forget();

private:
    platform::Engine& engine_;
    BotHands& hands_;
    std::map<std::string, uint64_t> pressedAt_;
    std::map<std::string, int> notes_;
    // Objects found before, so a rule that looks every frame does not search the tree each time;
    // a name found nowhere is looked for again a quarter of a second later.
    struct Sighting {
        platform::Ref<platform::GameObject> object;
        uint64_t missedAt = 0;
    };
    mutable std::map<std::string, Sighting> found_;
};
