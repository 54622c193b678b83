#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

// Straight-alpha RGBA pixels, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

// Reads and writes PNG files as RGBA.
class PngFile {
public:
    static std::optional<RgbaImage> Read(const std::string& path);
    // Decodes straight into memory of the caller's, as 32-bit pixels of SDL's ARGB8888 (alpha in
    // the top byte): `target` is told the size and hands back where the rows go and how far apart
    // they lie, or null to give up. No copy of the picture is made on the way.
    using Target = std::function<void*(int width, int height, int& pitch)>;
    static bool ReadArgb(const std::string& path, const Target& target);
    // Width and height from the header alone.
    static std::optional<std::pair<int, int>> Size(const std::string& path);
    static bool Write(const std::string& path, const RgbaImage& image);
};

}  // namespace platform::sdl
