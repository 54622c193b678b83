#pragma once
#include <SDL_ttf.h>

#include <string>

namespace platform::sdl {

// SDL_ttf, opened when the first label is drawn (LazyLibrary.h): with freetype and harfbuzz it
// brings ten libraries that a run which draws no text never needs.
struct TtfLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_WasInit) WasInit;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFont) OpenFont;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped;

    // Fills the table from the library, for OpenOnce (LazyLibrary.h).
    static bool Load(TtfLibrary& t, std::string& error);
};

}  // namespace platform::sdl
