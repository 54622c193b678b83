#include "platform/sdl/SdlSpriteLoader.h"

#include <SDL.h>

#include <cstring>
#include <deque>

#include "platform/sdl/PngFile.h"

namespace platform::sdl {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Sprites live for the whole run, so their pixels do too.
std::deque<std::unique_ptr<SDL_Surface, SurfaceFree>>& Pool() {
    static std::deque<std::unique_ptr<SDL_Surface, SurfaceFree>> pool;
    return pool;
}

// Fully transparent pixels take the colour of an opaque neighbour, so filtering at the edges of a
// shape does not pull in black.
void BleedEdges(RgbaImage& image) {
    const int w = image.width, h = image.height;
    std::vector<uint8_t> src = image.pixels;
    auto at = [&](int x, int y) { return &src[(static_cast<size_t>(y) * w + x) * 4]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (at(x, y)[3] != 0) continue;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || at(nx, ny)[3] == 0) continue;
                std::memcpy(&image.pixels[(static_cast<size_t>(y) * w + x) * 4], at(nx, ny), 3);
                break;
            }
        }
}

// ARGB8888, the format the software renderer blends fastest.
SDL_Surface* ToSurface(const RgbaImage& image) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const uint8_t* p = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                y * surface->pitch);
        for (int x = 0; x < image.width; ++x, p += 4)
            row[x] = uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }
    return surface;
}

}  // namespace

SdlSpriteLoader::SdlSpriteLoader(std::filesystem::path assetDir) : dir_(std::move(assetDir)) {}

std::unique_ptr<Sprite> SdlSpriteLoader::Load(const std::string& path) {
    std::optional<RgbaImage> image = PngFile::Read((dir_ / (path + ".png")).string());
    if (!image) return nullptr;
    BleedEdges(*image);
    SDL_Surface* surface = ToSurface(*image);
    if (!surface) return nullptr;
    Pool().emplace_back(surface);
    auto sprite = std::make_unique<Sprite>();
    sprite->path = path;
    sprite->pixelSize = {static_cast<float>(image->width), static_cast<float>(image->height)};
    sprite->texture = surface;
    return sprite;
}

std::filesystem::path SdlSpriteLoader::DefaultAssetDir() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return BRAWLER_ASSET_DIR;
}

}  // namespace platform::sdl
