#include "platform/sdl/SdlDrawSink.h"

namespace platform::sdl {
void SdlDrawSink::Begin(bool draw) {
    draw_ = draw;
    hash_ = 14695981039346656037ull;
}

// FNV-1a: quick, and a frame's few thousand bytes make a collision beside the point.
void SdlDrawSink::Note(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void SdlDrawSink::NoteTexture(SDL_Texture* texture) {
    Uint8 mods[4]{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_GetTextureColorMod(texture, &mods[0], &mods[1], &mods[2]);
        SDL_GetTextureAlphaMod(texture, &mods[3]);
        SDL_GetTextureBlendMode(texture, &blend);
    }
    NoteValue(texture);
    NoteValue(mods);
    NoteValue(blend);
}

void SdlDrawSink::Clear(SDL_Color color) {
    NoteValue(Kind::kClear);
    NoteValue(color);
    if (!draw_) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlDrawSink::Clip(const SDL_Rect* area) {
    NoteValue(Kind::kClip);
    NoteValue(area ? *area : SDL_Rect{});
    if (draw_) SDL_RenderSetClipRect(renderer_, area);
}

void SdlDrawSink::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    NoteValue(Kind::kCopy);
    NoteTexture(texture);
    NoteValue(src);
    NoteValue(dst);
    if (draw_) SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void SdlDrawSink::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    NoteValue(Kind::kCopy);
    NoteTexture(texture);
    NoteValue(src ? *src : SDL_Rect{});
    NoteValue(dst);
    if (draw_) SDL_RenderCopyF(renderer_, texture, src, &dst);
}

void SdlDrawSink::CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                         double angle, SDL_FPoint centre, SDL_RendererFlip flip) {
    NoteValue(Kind::kCopyEx);
    NoteTexture(texture);
    NoteValue(src);
    NoteValue(dst);
    NoteValue(angle);
    NoteValue(centre);
    NoteValue(flip);
    if (draw_) SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &centre, flip);
}

void SdlDrawSink::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    NoteValue(Kind::kGeometry);
    NoteTexture(texture);
    Note(vertices, sizeof *vertices * static_cast<size_t>(vertexCount));
    Note(indices, sizeof *indices * static_cast<size_t>(indexCount));
    if (draw_)
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
}

void SdlDrawSink::Fill(const SDL_FRect& rect, SDL_Color color) {
    if (Shape(Kind::kFill, rect, color)) SDL_RenderFillRectF(renderer_, &rect);
}

void SdlDrawSink::Outline(const SDL_FRect& rect, SDL_Color color) {
    if (Shape(Kind::kOutline, rect, color)) SDL_RenderDrawRectF(renderer_, &rect);
}

// Notes a plain shape; true, with the renderer set to blend its colour, when it is to be drawn.
bool SdlDrawSink::Shape(Kind kind, const SDL_FRect& rect, SDL_Color color) {
    NoteValue(kind);
    NoteValue(rect);
    NoteValue(color);
    if (!draw_) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    return true;
}

}  // namespace platform::sdl
