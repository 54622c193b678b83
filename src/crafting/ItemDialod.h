#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The item dialog of the crafting screen: the item's picture, "New Item" over a new best, the
// bonus the hero gets from it and a band coloured by its level.
class ItemDialod : public platform::Component {
public:
    static constexpr float kPopTime = 0.3f;
    static constexpr float kPopFrom = 0.5f;

    std::array<platform::Color, 4> colorArr{};
    platform::Ref<platform::Text> nameTxt;
    platform::Ref<platform::Text> descriptionTxt;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Image> line;
    platform::Ref<platform::Text> levelTxt;  // on the band: its level in numbers, not colour alone
    platform::Ref<platform::GameObject> trans;

    void Open(int id, const std::string& type, bool isNew);
    void Close();

    // The band's colour entry for a level: up to 5, 6-10, 11-15, 16 and above.
    static int ColorIndex(int id);
    // The band's words for a level in a language ("Lv 16", "Ур. 16").
    static std::string LevelText(int id, const std::string& language);
};
