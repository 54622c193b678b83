/*
 * Turns text and a style into a texture once and hands the same label back while it stays cached.
 * Get looks up a key built from both; on a miss it renders, puts the label at the front of the
 * list and trims from the back. The list owns the textures and the index points into it, so the
 * two must change together. Drawing and measuring share the fonts, which carry their size as
 * state, so Render and Font set it at each use.
 */
#include "platform/sdl/SdlTextCache.h"

#include "platform/LazyLibrary.h"
#include "platform/Log.h"
#include "platform/sdl/SdlTextOutline.h"

namespace platform::sdl {
namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TTF_Font* Open(const TtfLibrary& ttf, const char* path) {
    // The 32 only opens the font: Render and Font set the wanted size before using it.
    TTF_Font* font = ttf.OpenFont(path, 32);
    if (!font) Log::Line(std::string("Font not found: ") + path);
    return font;
}

// The zero byte keeps the text's last digits out of the numbers: "Lv 1" at size 20 and "Lv " at
// 120 would otherwise both start "Lv 120,". The colour's alpha is left out, as Render makes the
// letters opaque; the outline's is in, as it is baked into the label.
std::string KeyOf(const std::string& text, const SdlTextCache::Style& s) {
    std::string key = text;
    key += '\0';
    for (int v : {s.pixelSize, int{s.bold}, int{s.color.r}, int{s.color.g}, int{s.color.b},
                  s.wrapWidth, static_cast<int>(s.alignment), int{s.outline.r}, int{s.outline.g},
                  int{s.outline.b}, int{s.outline.a}})
        key += std::to_string(v) + ',';
    return key;
}

int WrapAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t maxLabels, size_t maxBytes)
    : renderer_(renderer), maxLabels_(maxLabels), maxBytes_(maxBytes) {}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, label] : lru_) SDL_DestroyTexture(label.texture);
    if (!ttf_) return;
    if (regular_) ttf_->CloseFont(regular_);
    if (bold_) ttf_->CloseFont(bold_);
    if (ttf_->WasInit()) ttf_->Quit();
}

// At the first label, not at start: a run that draws no text never loads the text library.
void SdlTextCache::OpenFonts() {
    // Set before anything can fail, so a failed start is logged once and not tried again at each
    // label.
    fontsTried_ = true;
    std::string error;
    const TtfLibrary* ttf = OpenOnce<TtfLibrary>(error);
    if (ttf && ttf->Init() != 0) error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    if (!error.empty()) {
        Log::Line("Text is off: " + error);
        return;
    }
    ttf_ = ttf;
    regular_ = Open(*ttf_, kRegularFont);
    bold_ = Open(*ttf_, kBoldFont);
}

// The pointer holds until a later Get makes a new label and trims this one. A failed render is not
// stored, so the next call tries again.
const SdlTextCache::Label* SdlTextCache::Get(const std::string& text, const Style& style) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    std::string key = KeyOf(text, style);
    if (auto it = index_.find(key); it != index_.end()) {
        // Moving the node leaves the iterator in index_ valid and puts this label last in line for
        // Trim.
        lru_.splice(lru_.begin(), lru_, it->second);
        return &it->second->second;
    }
    Label label = Render(text, style);
    if (!label.texture) return nullptr;
    lru_.emplace_front(key, label);
    ++made_;
    index_[key] = lru_.begin();
    // Four bytes a pixel: a 200x30 label adds 24000. Trim must subtract by the same sum.
    bytes_ += static_cast<size_t>(label.width) * label.height * 4;
    Trim();
    return &lru_.front().second;
}

SdlTextCache::Label SdlTextCache::Render(const std::string& text, const Style& style) {
    if (!fontsTried_) OpenFonts();
    TTF_Font* font = style.bold ? bold_ : regular_;
    if (!font) return {};
    ttf_->SetFontSize(font, style.pixelSize);
    ttf_->SetFontWrappedAlign(font, WrapAlign(style.alignment));
    SDL_Color color = style.color;
    color.a = 255;
    SDL_Surface* surface = Letters(font, text, style, color);
    int inset = 0;
    if (surface && style.outline.a > 0) {
        SDL_Color ringColor = style.outline;
        ringColor.a = 255;
        SDL_Surface* ring = Letters(font, text, style, ringColor);
        inset = OutlineThickness(style.pixelSize);
        // When the ring or the joining fails the label is given up, not shown without its outline;
        // SDL_FreeSurface accepts the null.
        SDL_Surface* both = ring ? OutlineLabel(surface, ring, style.outline.a, inset) : nullptr;
        SDL_FreeSurface(ring);
        SDL_FreeSurface(surface);
        surface = both;
    }
    if (!surface) return {};
    Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, inset};
    SDL_FreeSurface(surface);
    if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    return label;
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    if (!fontsTried_) OpenFonts();
    TTF_Font* font = bold ? bold_ : regular_;
    if (font) ttf_->SetFontSize(font, pixelSize);
    return font;
}

int SdlTextCache::LineWidth(const std::string& line, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int width = 0;
    if (!font || line.empty() || ttf_->SizeUTF8(font, line.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

int SdlTextCache::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? ttf_->FontLineSkip(font) : 0;
}

int SdlTextCache::Ring(int pixelSize) {
    return OutlineThickness(pixelSize);
}

// Wrapped labels are as wide as the wrap; one that fits on a line is made to its own size.
SDL_Surface* SdlTextCache::Letters(TTF_Font* font, const std::string& text, const Style& style,
                                   SDL_Color color) {
    int width = 0;
    // With a wrap of 300, a word 80 wide makes a label 80 wide; a line of 340, a line break or a
    // failed measure goes the wrapped way. Fill and ring differ only in colour, so they come out
    // the same size, as OutlineLabel needs.
    bool oneLine = text.find('\n') == std::string::npos &&
                   ttf_->SizeUTF8(font, text.c_str(), &width, nullptr) == 0 &&
                   width <= style.wrapWidth;
    return oneLine ? ttf_->RenderUTF8_Blended(font, text.c_str(), color)
                   : ttf_->RenderUTF8_Blended_Wrapped(font, text.c_str(), color,
                                                      static_cast<Uint32>(style.wrapWidth));
}

// The label just made stays, even if it alone is over the budget.
void SdlTextCache::Trim() {
    while (lru_.size() > 1 && (lru_.size() > maxLabels_ || bytes_ > maxBytes_)) {
        Entry& old = lru_.back();
        bytes_ -= static_cast<size_t>(old.second.width) * old.second.height * 4;
        SDL_DestroyTexture(old.second.texture);
        // The key lives in the list node, so the index entry goes before pop_back frees it.
        index_.erase(old.first);
        lru_.pop_back();
    }
}

}  // namespace platform::sdl
