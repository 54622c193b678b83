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
    bool opaque;  // a solid picture drawn without see-through tint: copied, not blended
};

// Sprite-frame ranges [s0,s1] x [t0,t1], read from the texture at texStart (u, v up).
struct SdlSprites::Piece {
    float s0, s1, t0, t1;
    Vec2 texStart;
    bool Empty() const { return s1 <= s0 || t1 <= t0; }
};

namespace {

float Wrap(float v) {
    return v - std::floor(v);
}

void Tint(SDL_Texture* texture, SDL_Color c) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

bool Plain(SDL_Color c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

SDL_RendererFlip FlipOf(bool x, bool y) {
    return static_cast<SDL_RendererFlip>((x ? SDL_FLIP_HORIZONTAL : 0) |
                                         (y ? SDL_FLIP_VERTICAL : 0));
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

void BlendAs(SDL_Texture* texture, bool opaque) {
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Whether any of the quad can show: a turned one within its reach about the pivot.
bool OnScreen(float left, float top, float width, float height, SDL_FPoint pivot, bool turned,
              Vec2 screen) {
    if (turned) {
        float reach = std::hypot(width, height);
        left = pivot.x - reach, top = pivot.y - reach, width = height = 2 * reach;
    }
    return left < screen.x && top < screen.y && left + width > 0 && top + height > 0;
}

}  // namespace

void SdlSprites::Draw(const SpriteRenderer& r, const Camera& camera, Vec2 screen) {
    SDL_Texture* texture = textures_.Of(r.sprite);
    if (!texture) return;
    const Transform& t = r.transform();
    Vec3 scale = t.LossyScale();
    Vec2 size = r.Size();
    Vec2 perUnit = camera.PixelsPerUnit(screen);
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
           ToSdl(r.color),
           false};
    SDL_QueryTexture(texture, nullptr, nullptr, &q.texW, &q.texH);
    Vec2 pivot = r.sprite->pivot;
    q.left = at.x - (q.flipX ? 1 - pivot.x : pivot.x) * q.width;
    q.top = at.y - (q.flipY ? pivot.y : 1 - pivot.y) * q.height;
    if (!OnScreen(q.left, q.top, q.width, q.height, q.pivot, q.angle != 0, screen)) return;
    q.opaque = q.tint.a == 255 && q.angle == 0 && textures_.Opaque(r.sprite);
    // s runs left to right and t bottom to top in the sprite's own frame; the texture is read at
    // (s + offset) wrapped, so an offset splits the quad where the texture wraps.
    float fx = Wrap(r.textureOffset.x), fy = Wrap(r.textureOffset.y);
    const Piece pieces[4] = {{0, 1 - fx, 0, 1 - fy, {fx, fy}},
                             {1 - fx, 1, 0, 1 - fy, {0, fy}},
                             {0, 1 - fx, 1 - fy, 1, {fx, 0}},
                             {1 - fx, 1, 1 - fy, 1, {0, 0}}};
    if (copies_.Active() && q.angle == 0 && DrawFromCopy(q, pieces)) return;
    for (const Piece& p : pieces)
        if (!p.Empty()) DrawPiece(q, p);
}

void SdlSprites::DrawPiece(const Quad& q, const Piece& p) {
    float pw = p.s1 - p.s0, ph = p.t1 - p.t0;
    SDL_Rect src{Round(p.texStart.x * q.texW), Round((1 - p.texStart.y - ph) * q.texH),
                 std::max(1, Round(pw * q.texW)), std::max(1, Round(ph * q.texH))};
    float u0 = q.flipX ? 1 - p.s1 : p.s0;  // where the piece lands, from the quad's left
    float d0 = q.flipY ? p.t0 : 1 - p.t1;  // and from its top
    SDL_FRect dst{q.left + u0 * q.width, q.top + d0 * q.height, pw * q.width, ph * q.height};
    if (copies_.Active() && q.angle != 0)
        DrawTurned(q, src, dst);
    else
        DrawDirect(q, src, dst);
}

void SdlSprites::DrawDirect(const Quad& q, const SDL_Rect& src, const SDL_FRect& dst) {
    Tint(q.texture, q.tint);
    BlendAs(q.texture, q.opaque);
    if (q.angle == 0 && !q.flipX && !q.flipY) {
        sink_.Copy(q.texture, &src, dst);
        return;
    }
    SDL_FPoint centre{q.pivot.x - dst.x, q.pivot.y - dst.y};
    sink_.CopyEx(q.texture, src, dst, q.angle, centre, FlipOf(q.flipX, q.flipY));
}

void SdlSprites::DrawTurned(const Quad& q, const SDL_Rect& src, const SDL_FRect& dst) {
    SDL_FPoint centre{q.pivot.x - dst.x, q.pivot.y - dst.y};
    int degrees = Round(static_cast<float>(q.angle)) % 360;
    const SdlCopyCache::Copy* copy =
        copies_.Get(q.sprite, q.texture, src, {Round(dst.w), Round(dst.h)}, centre,
                    degrees < 0 ? degrees + 360 : degrees, FlipOf(q.flipX, q.flipY), q.tint);
    if (!copy) return DrawDirect(q, src, dst);
    SDL_Rect at{Round(q.pivot.x - copy->pivot.x), Round(q.pivot.y - copy->pivot.y), copy->width,
                copy->height};
    sink_.Copy(copy->texture, {0, 0, copy->width, copy->height}, at);
}

// An unturned sprite comes from one copy of its whole picture at the drawn size, already
// mirrored and tinted; a scrolled texture is cut from that copy in the same pieces. False when
// there is no copy yet.
bool SdlSprites::DrawFromCopy(const Quad& q, const Piece (&pieces)[4]) {
    SDL_Point size{Round(q.width), Round(q.height)};
    if (size.x <= 0 || size.y <= 0) return true;
    const SdlCopyCache::Copy* copy;
    SDL_Texture* texture;
    SDL_Point from = size;  // the picture's size in `texture`: a step's copy is a little bigger
    if (size.x == q.texW && size.y == q.texH && !q.flipX && !q.flipY && Plain(q.tint)) {
        texture = q.texture;
        Tint(texture, q.tint);
        BlendAs(texture, q.opaque);
    } else if ((copy = copies_.Get(q.sprite, q.texture, {0, 0, q.texW, q.texH}, size, {0, 0}, 0,
                                   FlipOf(q.flipX, q.flipY), q.tint, textures_.Opaque(q.sprite)))) {
        texture = copy->texture;
        from = {copy->width, copy->height};
    } else {
        return false;
    }
    const int left = Round(q.left), top = Round(q.top);
    for (const Piece& p : pieces) {
        if (p.Empty()) continue;
        float pw = p.s1 - p.s0, ph = p.t1 - p.t0;
        float fromX = q.flipX ? 1 - p.texStart.x - pw : p.texStart.x;  // in the mirrored copy
        float fromY = q.flipY ? p.texStart.y : 1 - p.texStart.y - ph;
        SDL_Rect src = SdlCopyCache::Part({fromX, fromY, pw, ph}, from);
        if (src.w <= 0 || src.h <= 0) continue;
        float u0 = q.flipX ? 1 - p.s1 : p.s0, d0 = q.flipY ? p.t0 : 1 - p.t1;
        SDL_Rect dst = SdlCopyCache::Part({u0, d0, pw, ph}, size);
        if (from.x == size.x && from.y == size.y) dst.w = src.w, dst.h = src.h;
        dst.x += left, dst.y += top;
        sink_.Copy(texture, src, dst);
    }
    return true;
}

}  // namespace platform::sdl
