#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ScreenSettings;

// The Controls screen, opened from the settings in their place: the keyboard key of each attack,
// of the speed and of the pause. A row's key button waits for the next key pressed (Escape gives
// the wait up); the defaults button gives every key back its own. The keys are the engine's
// input's table; the program keeps them in its settings file.
class ScreenControls : public platform::Component {
public:
    // A row's key label, in the table's order (the six attacks, speed, pause).
    std::vector<platform::Ref<platform::Text>> keyTxt;
    platform::Ref<platform::Text> hintTxt;         // what to do while a row waits
    platform::Ref<ScreenSettings> screenSettings;  // shown again when this one closes

    void OnEnable() override;
    void OnDisable() override;  // a wait ends with the screen
    void Update() override;     // the labels follow the table

    void Open();           // the settings' controls button: this screen in their place
    void Close();          // back to the settings
    void Choose(int row);  // a row's key button
    void Defaults();

private:
    void ShowKeys();
    unsigned long long shown_ = ~0ull;  // the table's revision on screen
};
