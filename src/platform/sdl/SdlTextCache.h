#pragma once
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/Text.h"
#include "platform/TextFit.h"
#include "platform/sdl/SdlCacheBudget.h"
#include "platform/sdl/TtfLibrary.h"

namespace platform::sdl {

// Rendered labels by text, pixel size, weight, colour, wrap width, alignment and outline. The least
// recently drawn are dropped past a count or a byte budget, so memory stays bounded however many
// different strings the game shows. It measures text with the same fonts, for labels that fit
// their boxes.
class SdlTextCache : public TextMetrics {
public:
    struct Style {
        int pixelSize = 0;
        bool bold = false;
        SDL_Color color{255, 255, 255, 255};  // alpha is applied when drawing
        int wrapWidth = 0;                    // pixels
        TextAlignment alignment = TextAlignment::Center;
        SDL_Color outline{0, 0, 0, 0};  // none while clear; made into the label with it
    };
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int inset = 0;  // how far the outline reaches past the letters on every side
    };

    explicit SdlTextCache(SDL_Renderer* renderer, size_t maxLabels = SdlCacheBudget::kLabelCount,
                          size_t maxBytes = SdlCacheBudget::kLabelBytes);
    ~SdlTextCache() override;
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Null when there is nothing to draw (empty text, no font).
    const Label* Get(const std::string& text, const Style& style);
    size_t Count() const { return lru_.size(); }
    size_t Bytes() const { return bytes_; }
    size_t Made() const { return made_; }  // labels rendered so far

    // Zero when there is no font.
    int LineWidth(const std::string& line, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    int Ring(int pixelSize) override;

private:
    using Entry = std::pair<std::string, Label>;
    void OpenFonts();
    TTF_Font* Font(int pixelSize, bool bold);
    Label Render(const std::string& text, const Style& style);
    SDL_Surface* Letters(TTF_Font* font, const std::string& text, const Style& style,
                         SDL_Color color);
    void Trim();
    SDL_Renderer* renderer_;
    size_t maxLabels_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    size_t made_ = 0;
    const TtfLibrary* ttf_ = nullptr;  // null until the first label, and if text is off
    bool fontsTried_ = false;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform::sdl
