#include "platform/sdl/SdlParticles.h"

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <numbers>

#include "platform/sdl/SdlColor.h"

namespace platform::sdl {
namespace {

constexpr int kDotSize = 32;
// A particle's copy is made at the turn rounded to 6 degrees: at a particle's size that moves its
// edge by a pixel or so, and keeps a busy fight's particle copies to a few hundred small ones.
constexpr int kTurnStepDegrees = 6;

// A repeatable 0..1 number for particle `i` of cycle `c`, so every frame agrees on its path.
float Hash01(int i, int c, uint32_t salt) {
    // Cycle and index are mixed so that the same particle differs from cycle to cycle; the salt
    // gives one particle several unrelated numbers (1 angle, 2 reach, 3 turn).
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ static_cast<uint32_t>(c) * 0x85EBCA77u;
    h ^= salt;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps 24 bits, which a float holds exactly, and divides by 2^24, so the result can be 0 but
    // stays below 1.
    return (h & 0xFFFFFF) / float(0x1000000);
}

SDL_Texture* MakeDot(SDL_Renderer* renderer) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Measured at pixel centres, from -0.96875 at x = 0 to 0.96875 at x = 31, so the spot
            // is symmetrical.
            float dx = (x + 0.5f) / kDotSize * 2 - 1, dy = (y + 0.5f) / kDotSize * 2 - 1;
            float edge = Clamp01(1 - std::sqrt(dx * dx + dy * dy));
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            // Solid out to 0.6 of the radius (0.4 * 2.5 = 1), then fading to nothing at the rim.
            // The pixels are white so that the vertex colour alone tints them.
            row[x] = Uint32{Byte(std::min(1.0f, edge * 2.5f))} << 24 | 0xFFFFFF;
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SdlParticles::SdlParticles(SDL_Renderer* renderer, SdlDrawSink& sink, SdlTextures& textures,
                           SdlCopyCache& copies)
    : sink_(sink), textures_(textures), copies_(copies), dot_(MakeDot(renderer)) {}

SdlParticles::~SdlParticles() {
    if (dot_) SDL_DestroyTexture(dot_);
}

void SdlParticles::Draw(const ParticleEffect& effect, const Camera& camera, Vec2 screen) {
    const ParticleEmission& e = effect.emission;
    SDL_Texture* picture = e.sprite ? textures_.Of(e.sprite) : nullptr;
    SDL_Texture* texture = picture ? picture : dot_;
    if (e.count <= 0 || e.lifetime <= 0 || !texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // sprites may copy it solid
    owner_ = picture ? static_cast<const void*>(e.sprite) : dot_;
    texture_ = texture;
    whole_ = {0, 0, 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &whole_.w, &whole_.h);
    float time = effect.PlayTime();
    int last = effect.loop && effect.duration > 0 ? static_cast<int>(time / effect.duration) : 0;
    for (int cycle = last; cycle >= 0; --cycle) {
        float age = time - cycle * (effect.loop ? effect.duration : 0);
        if (age >= e.lifetime) break;
        AddCycle(effect, cycle, age, camera, screen);
    }
    FlushQuads();
}

void SdlParticles::AddCycle(const ParticleEffect& effect, int cycle, float age,
                            const Camera& camera, Vec2 screen) {
    const ParticleEmission& e = effect.emission;
    float life = age / e.lifetime;
    float travel = e.speed * age * (1 - 0.45f * life);  // eases out
    float pixelsPerUnit = camera.PixelsPerUnit(screen).y;
    Vec2 origin = effect.transform().Position().xy();
    Vec2 shape{1, 1};  // half extents of a particle over its radius
    if (e.sprite && textures_.Of(e.sprite) && e.sprite->pixelSize.x > 0 &&
        e.sprite->pixelSize.y > 0)
        shape = e.sprite->pixelSize.x >= e.sprite->pixelSize.y
                    ? Vec2{1, e.sprite->pixelSize.y / e.sprite->pixelSize.x}
                    : Vec2{e.sprite->pixelSize.x / e.sprite->pixelSize.y, 1};
    bool turns = e.sprite != nullptr;
    for (int i = 0; i < e.count; ++i) {
        float angle = 2 * std::numbers::pi_v<float> * (i + Hash01(i, cycle, 1)) / e.count;
        float reach = travel * (0.55f + 0.45f * Hash01(i, cycle, 2));
        Vec2 world = origin + Vec2{std::cos(angle), std::sin(angle)} * reach;
        Vec2 at = camera.WorldToScreen(world, screen);
        float radius = 0.5f * e.size * (1 - 0.5f * life) * pixelsPerUnit;
        Color c = e.color;
        c.a *= (1 - life) * (1 - life);
        float turn = turns ? 2 * std::numbers::pi_v<float> * Hash01(i, cycle, 3) + 3 * age : 0;
        DrawParticle({{at.x, at.y}, shape * radius, turn, ToSdl(c)}, screen);
    }
}

// Particles off the screen or faded out are skipped before any work.
void SdlParticles::DrawParticle(const Particle& p, Vec2 screen) {
    float reach = std::hypot(p.half.x, p.half.y);
    if (p.centre.x + reach < 0 || p.centre.y + reach < 0 || p.centre.x - reach > screen.x ||
        p.centre.y - reach > screen.y || p.color.a == 0)
        return;
    if (!copies_.Active() || !DrawFromCopy(p)) AddQuad(p);
}

// The copy is asked for at full alpha, as a particle's alpha changes every frame, and takes the
// particle's alpha when drawn; its turning point, the particle's centre, lands on the centre.
bool SdlParticles::DrawFromCopy(const Particle& p) {
    SDL_Point size{static_cast<int>(std::lround(2 * p.half.x)),
                   static_cast<int>(std::lround(2 * p.half.y))};
    if (size.x < 1 || size.y < 1) return false;
    constexpr int kTurns = 360 / kTurnStepDegrees;
    int step =
        static_cast<int>(std::lround(p.turn * 180 / std::numbers::pi_v<float> / kTurnStepDegrees)) %
        kTurns;
    int degrees = (step < 0 ? step + kTurns : step) * kTurnStepDegrees;
    const SdlCopyCache::Copy* copy =
        copies_.Get(owner_, texture_, whole_, size, {size.x / 2.0f, size.y / 2.0f}, degrees,
                    SDL_FLIP_NONE, {p.color.r, p.color.g, p.color.b, 255});
    if (!copy) return false;
    // An unturned copy may be its size's step, a little bigger than asked: drawn smaller.
    float scale = degrees == 0 ? static_cast<float>(size.x) / static_cast<float>(copy->width) : 1;
    SDL_SetTextureAlphaMod(copy->texture, p.color.a);
    FlushQuads();  // the triangles gathered so far go first, so particles keep their order
    SDL_FRect at{p.centre.x - copy->pivot.x * scale, p.centre.y - copy->pivot.y * scale,
                 copy->width * scale, copy->height * scale};
    sink_.Copy(copy->texture, nullptr, at);
    return true;
}

void SdlParticles::AddQuad(const Particle& p) {
    int base = static_cast<int>(vertices_.size());
    float c = std::cos(p.turn), s = std::sin(p.turn);
    for (auto [u, v] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
        float x = (u * 2 - 1) * p.half.x, y = (v * 2 - 1) * p.half.y;
        vertices_.push_back(
            {{p.centre.x + x * c - y * s, p.centre.y + x * s + y * c}, p.color, {u, v}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
}

void SdlParticles::FlushQuads() {
    if (!indices_.empty())
        sink_.Geometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform::sdl
