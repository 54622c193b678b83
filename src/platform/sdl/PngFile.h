#pragma once
#include <cstdint>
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
    // Width and height from the header alone.
    static std::optional<std::pair<int, int>> Size(const std::string& path);
    static bool Write(const std::string& path, const RgbaImage& image);
};

}  // namespace platform::sdl
