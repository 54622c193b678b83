#include "platform/sdl/SdlSprites.h"

#include <cmath>

#include "platform/sdl/SdlColor.h"

namespace platform::sdl {

// The sprite's unrotated rectangle on screen and what turns, mirrors and tints it.
struct SdlSprites::Quad {
    const Sprite* sprite;
    SDL_Texture* texture;
    int texW, texH;
    SDL_FPoint pivot;  // screen position of the sprite's pivot
    float left, top, width, height;
    double angle;  // clockwise on screen
    bool flipX, flipY;
    SDL_Color tint;
};

namespace {

float Wrap(float v) {
    return v - std::floor(v);
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Tint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

SdlSprites::SdlSprites(SDL_Renderer* renderer, SdlTextures& textures)
    : renderer_(renderer),
      textures_(textures),
      software_(IsSoftware(renderer)),
      turned_(renderer) {}

void SdlSprites::Draw(const SpriteRenderer& r, const Camera& camera, Vec2 screen) {
    SDL_Texture* texture = textures_.Of(r.sprite);
    if (!texture) return;
    const Transform& t = r.transform();
    Vec3 scale = t.LossyScale();
    Vec2 size = r.Size();
    Vec2 view = camera.ViewSize(screen);
    Vec2 perUnit{screen.x / view.x, screen.y / view.y};
    Vec2 at = camera.WorldToScreen(t.Position().xy(), screen);
    Quad q{r.sprite,
           texture,
           0,
           0,
           {at.x, at.y},
           0,
           0,
           std::fabs(size.x * scale.x) * perUnit.x,
           std::fabs(size.y * scale.y) * perUnit.y,
           -t.Rotation(),
           r.flipX != (scale.x < 0),
           r.flipY != (scale.y < 0),
           ToSdl(r.color)};
    SDL_QueryTexture(texture, nullptr, nullptr, &q.texW, &q.texH);
    Vec2 pivot = r.sprite->pivot;
    q.left = at.x - (q.flipX ? 1 - pivot.x : pivot.x) * q.width;
    q.top = at.y - (q.flipY ? pivot.y : 1 - pivot.y) * q.height;
    // s runs left to right and t bottom to top in the sprite's own frame; the texture is read at
    // (s + offset) wrapped, so an offset splits the quad where the texture wraps.
    float fx = Wrap(r.textureOffset.x), fy = Wrap(r.textureOffset.y);
    DrawPiece(q, 0, 1 - fx, 0, 1 - fy, {fx, fy});
    if (fx > 0) DrawPiece(q, 1 - fx, 1, 0, 1 - fy, {0, fy});
    if (fy > 0) DrawPiece(q, 0, 1 - fx, 1 - fy, 1, {fx, 0});
    if (fx > 0 && fy > 0) DrawPiece(q, 1 - fx, 1, 1 - fy, 1, {0, 0});
}

// One piece: sprite-frame ranges [s0,s1] x [t0,t1], read from the texture at texStart (u, v up).
void SdlSprites::DrawPiece(const Quad& q, float s0, float s1, float t0, float t1, Vec2 texStart) {
    float pw = s1 - s0, ph = t1 - t0;
    if (pw <= 0 || ph <= 0) return;
    SDL_Rect src{static_cast<int>(std::lround(texStart.x * q.texW)),
                 static_cast<int>(std::lround((1 - texStart.y - ph) * q.texH)),
                 std::max(1, static_cast<int>(std::lround(pw * q.texW))),
                 std::max(1, static_cast<int>(std::lround(ph * q.texH)))};
    float u0 = q.flipX ? 1 - s1 : s0;  // where the piece lands, from the quad's left
    float d0 = q.flipY ? t0 : 1 - t1;  // and from its top
    SDL_FRect dst{q.left + u0 * q.width, q.top + d0 * q.height, pw * q.width, ph * q.height};
    bool plain = q.tint.r == 255 && q.tint.g == 255 && q.tint.b == 255 && q.tint.a == 255;
    if (q.angle == 0 && !q.flipX && !q.flipY && (plain || !software_)) {
        Tint(q.texture, q.tint);
        SDL_RenderCopyF(renderer_, q.texture, &src, &dst);
    } else {
        DrawTurned(q, src, dst);
    }
}

void SdlSprites::DrawTurned(const Quad& q, const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_FPoint centre{q.pivot.x - dst.x, q.pivot.y - dst.y};
    int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    auto mirror = static_cast<SDL_RendererFlip>(flip);
    if (!software_) {
        Tint(q.texture, q.tint);
        SDL_RenderCopyExF(renderer_, q.texture, &src, &dst, q.angle, &centre, mirror);
        return;
    }
    int degrees = static_cast<int>(std::lround(q.angle)) % 360;
    SDL_Point size{static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    const SdlTurnedCache::Turned* copy =
        turned_.Get(q.sprite, q.texture, src, size, centre, degrees < 0 ? degrees + 360 : degrees,
                    mirror, q.tint);
    if (!copy) return;
    SDL_FRect at{q.pivot.x - copy->pivot.x, q.pivot.y - copy->pivot.y, copy->width, copy->height};
    SDL_RenderCopyF(renderer_, copy->texture, nullptr, &at);
}

}  // namespace platform::sdl
