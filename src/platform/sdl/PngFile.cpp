/*
 * Reads, measures and writes PNG files through libpng's simplified API, called by way of a table
 * opened on first use. Reading goes in two stages: the header gives the size, then the pixels are
 * decoded into memory sized from it. Failures come back as an empty optional or false.
 */
#include "platform/sdl/PngFile.h"

#include <SDL_endian.h>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"
#include "platform/sdl/PngLibrary.h"

namespace platform::sdl {
namespace {

// Null when libpng is missing, which is said once: every image then fails to read or write.
const PngLibrary* Png() {
    // The initialiser runs once, so a failed open is remembered as null and not tried again.
    static const PngLibrary* png = [] {
        std::string error;
        const PngLibrary* opened = OpenOnce<PngLibrary>(error);
        if (!opened) Log::Line("Images are off: " + error);
        return opened;
    }();
    return png;
}

}  // namespace

std::optional<RgbaImage> PngFile::Read(const std::string& path) {
    const PngLibrary* lib = Png();
    if (!lib) return std::nullopt;
    png_image png{};
    // libpng checks the version, so it is set before the first call.
    png.version = PNG_IMAGE_VERSION;
    if (!lib->image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Set after the header is read, which stores the file's own format here, and before
    // PNG_IMAGE_SIZE, which depends on it: 3 by 2 pixels take 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    bool ok = lib->image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    lib->image_free(&png);
    if (!ok) return std::nullopt;
    return image;
}

bool PngFile::ReadArgb(const std::string& path, const Target& target) {
    const PngLibrary* lib = Png();
    if (!lib) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!lib->image_begin_read_from_file(&png, path.c_str())) return false;
    // A 32-bit value with alpha on top lies in memory as B, G, R, A on a little-endian machine.
    png.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    int pitch = 0;
    // The stride is counted in one-byte components here, so a 100-pixel row needs a pitch of at
    // least 400.
    void* rows = target(static_cast<int>(png.width), static_cast<int>(png.height), pitch);
    bool ok = rows && lib->image_finish_read(&png, nullptr, rows, pitch, nullptr);
    // Releases the reader when a null from `target` skipped the decoding.
    lib->image_free(&png);
    return ok;
}

std::optional<std::pair<int, int>> PngFile::Size(const std::string& path) {
    const PngLibrary* lib = Png();
    if (!lib) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!lib->image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    std::pair<int, int> size{static_cast<int>(png.width), static_cast<int>(png.height)};
    lib->image_free(&png);
    return size;
}

bool PngFile::Write(const std::string& path, const RgbaImage& image) {
    const PngLibrary* lib = Png();
    if (!lib) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Stride 0 means rows without padding, so `pixels` must hold width * height * 4 bytes.
    bool ok = lib->image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr);
    lib->image_free(&png);
    return ok;
}

}  // namespace platform::sdl
