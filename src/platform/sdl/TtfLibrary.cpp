/*
 * Ties each function pointer of the table to its SDL_ttf symbol and has the library opened at run
 * time.
 */
#include "platform/sdl/TtfLibrary.h"

#include "platform/LazyLibrary.h"

namespace platform::sdl {

bool TtfLibrary::Load(TtfLibrary& t, std::string& error) {
    // A pointer added to the struct needs a row here too: the members have no initial value, so
    // one left out would be called uninitialised.
    const LibraryFunction functions[] = {
        BRAWLER_LIBRARY_FUNCTION(t.Init, TTF_Init),
        BRAWLER_LIBRARY_FUNCTION(t.WasInit, TTF_WasInit),
        BRAWLER_LIBRARY_FUNCTION(t.Quit, TTF_Quit),
        BRAWLER_LIBRARY_FUNCTION(t.OpenFont, TTF_OpenFont),
        BRAWLER_LIBRARY_FUNCTION(t.CloseFont, TTF_CloseFont),
        BRAWLER_LIBRARY_FUNCTION(t.SetFontSize, TTF_SetFontSize),
        BRAWLER_LIBRARY_FUNCTION(t.SetFontWrappedAlign, TTF_SetFontWrappedAlign),
        BRAWLER_LIBRARY_FUNCTION(t.SizeUTF8, TTF_SizeUTF8),
        BRAWLER_LIBRARY_FUNCTION(t.FontLineSkip, TTF_FontLineSkip),
        BRAWLER_LIBRARY_FUNCTION(t.RenderUTF8_Blended, TTF_RenderUTF8_Blended),
        BRAWLER_LIBRARY_FUNCTION(t.RenderUTF8_Blended_Wrapped, TTF_RenderUTF8_Blended_Wrapped)};
    // The versioned name is the one runtime packages install; the plain .so usually comes with
    // development files.
    return OpenLibrary("libSDL2_ttf-2.0.so.0", functions, error);
}

}  // namespace platform::sdl
