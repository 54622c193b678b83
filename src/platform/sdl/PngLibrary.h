#pragma once
#include <png.h>

#include <string>

namespace platform::sdl {

// libpng, opened when the first image is read or written (LazyLibrary.h), so that a headless run
// that draws nothing does not load it.
struct PngLibrary {
    decltype(&png_image_begin_read_from_file) image_begin_read_from_file;
    decltype(&png_image_finish_read) image_finish_read;
    decltype(&png_image_write_to_file) image_write_to_file;
    decltype(&png_image_free) image_free;

    // Fills the table from the library, for OpenOnce (LazyLibrary.h).
    static bool Load(PngLibrary& p, std::string& error);
};

}  // namespace platform::sdl
