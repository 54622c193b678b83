/*
 * Pairs each libpng function with its slot in the table and leaves the opening and its result to
 * OpenLibrary.
 */
#include "platform/sdl/PngLibrary.h"

#include "platform/LazyLibrary.h"

namespace platform::sdl {

bool PngLibrary::Load(PngLibrary& p, std::string& error) {
    const LibraryFunction functions[] = {
        BRAWLER_LIBRARY_FUNCTION(p.image_begin_read_from_file, png_image_begin_read_from_file),
        BRAWLER_LIBRARY_FUNCTION(p.image_finish_read, png_image_finish_read),
        BRAWLER_LIBRARY_FUNCTION(p.image_write_to_file, png_image_write_to_file),
        BRAWLER_LIBRARY_FUNCTION(p.image_free, png_image_free)};
    // The name selects libpng's 1.6 ABI, which the png_image layout compiled in from png.h must
    // match.
    return OpenLibrary("libpng16.so.16", functions, error);
}

}  // namespace platform::sdl
