/*
 * Hashes a frame's draw calls and, when drawing is on, passes them to SDL while skipping pixels
 * that would be painted over. Each call notes its arguments before it looks at draw_, so the hash
 * comes out the same with drawing off. A clear and plain opaque copies are held back; any draw
 * that cannot be held runs Flush first, which keeps the order on screen. Held pictures reach the
 * renderer only in Flush, so it must also run after a frame's last draw.
 */
#include "platform/sdl/SdlDrawSink.h"

#include <span>

namespace platform::sdl {
namespace {

// `from` less `cut`, in up to four rectangles added to `out`.
void Cut(const SDL_Rect& from, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    // The top and bottom strips take the full width and the side strips only the rows of the
    // overlap, so the pieces never overlap. Cutting {3, 2, 4, 5} from {0, 0, 10, 10} leaves {0, 0,
    // 10, 2}, {0, 7, 10, 3}, {0, 2, 3, 5} and {7, 2, 3, 5}.
    SDL_Rect o;
    if (!SDL_IntersectRect(&from, &cut, &o)) {
        out.push_back(from);
        return;
    }
    int top = o.y - from.y, bottom = from.y + from.h - o.y - o.h;
    int left = o.x - from.x, right = from.x + from.w - o.x - o.w;
    if (top > 0) out.push_back({from.x, from.y, from.w, top});
    if (bottom > 0) out.push_back({from.x, o.y + o.h, from.w, bottom});
    if (left > 0) out.push_back({from.x, o.y, left, o.h});
    if (right > 0) out.push_back({o.x + o.w, o.y, right, o.h});
}

// What of `area` none of `cuts` covers, into `parts`.
void Uncovered(const SDL_Rect& area, std::span<const SDL_Rect> cuts, std::vector<SDL_Rect>& parts,
               std::vector<SDL_Rect>& scratch) {
    // Each cut works on what the earlier ones left, with the two lists trading places. An empty
    // cut intersects nothing and leaves the parts whole.
    parts.assign(1, area);
    for (const SDL_Rect& cut : cuts) {
        scratch.clear();
        for (const SDL_Rect& part : parts) Cut(part, cut, scratch);
        parts.swap(scratch);
        if (parts.empty()) return;
    }
}

}  // namespace

void SdlDrawSink::Begin(bool draw) {
    draw_ = draw;
    hash_ = 14695981039346656037ull;
}

// FNV-1a: quick, and a frame's few thousand bytes make a collision beside the point.
void SdlDrawSink::Note(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

SdlDrawSink::State SdlDrawSink::NoteTexture(SDL_Texture* texture) {
    // The colour, alpha and blend settings live on the texture and may change before a held copy
    // is drawn, so they are returned for Hold to keep as well as noted.
    State state{{0, 0, 0, 0}, SDL_BLENDMODE_NONE};
    if (texture) {
        SDL_GetTextureColorMod(texture, &state.mods[0], &state.mods[1], &state.mods[2]);
        SDL_GetTextureAlphaMod(texture, &state.mods[3]);
        SDL_GetTextureBlendMode(texture, &state.blend);
    }
    NoteValue(texture);
    NoteValue(state.mods);
    NoteValue(state.blend);
    return state;
}

void SdlDrawSink::Destroy(SdlDrawSink* sink, SDL_Texture* texture) {
    // Held copies keep bare texture pointers, so they must be drawn before the texture goes.
    if (sink) sink->Flush();
    SDL_DestroyTexture(texture);
}

bool SdlDrawSink::Hold(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                       const State& state) {
    // Only a copy that replaces what lies under it may hide earlier pictures, hence no blending.
    // Equal sizes let a part be found in the source by a plain offset. The covering is worked out
    // against the whole screen, so nothing is held while a clip is set.
    if (!texture || clipped_ || state.blend != SDL_BLENDMODE_NONE || src.w != dst.w ||
        src.h != dst.h)
        return false;
    if (held_.size() == kMaxHeld) Flush();
    held_.push_back({texture, src, dst, state});
    return true;
}

// Each held picture's parts that no later one covers, and the clear's, drawn in the order given.
void SdlDrawSink::Flush() {
    if (!clear_ && held_.empty()) return;
    SDL_Rect screen{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &screen.w, &screen.h);
    covered_.clear();  // one for each held picture, empty where it is off the screen
    for (const Held& h : held_) {
        SDL_Rect on{0, 0, 0, 0};
        SDL_IntersectRect(&h.dst, &screen, &on);
        covered_.push_back(on);
    }
    // The clear comes first because it was asked for before the pictures now held.
    if (clear_) DrawClear(screen);
    for (size_t i = 0; i < held_.size(); ++i) {
        const Held& h = held_[i];
        const SDL_Rect& on = covered_[i];
        if (SDL_RectEmpty(&on)) continue;
        // Only later pictures can cover this one; the last gets an empty span and is drawn whole.
        Uncovered(on, std::span(covered_).subspan(i + 1), parts_, scratch_);
        SDL_SetTextureColorMod(h.texture, h.state.mods[0], h.state.mods[1], h.state.mods[2]);
        SDL_SetTextureAlphaMod(h.texture, h.state.mods[3]);
        SDL_SetTextureBlendMode(h.texture, h.state.blend);
        for (const SDL_Rect& p : parts_) {
            // With src at x 10 and dst at x 100, a part at x 130 is read from x 40.
            SDL_Rect from{h.src.x + p.x - h.dst.x, h.src.y + p.y - h.dst.y, p.w, p.h};
            SDL_RenderCopy(renderer_, h.texture, &from, &p);
        }
    }
    held_.clear();
}

// Cleared as before where nothing held covers the screen; otherwise only the uncovered parts.
void SdlDrawSink::DrawClear(SDL_Rect screen) {
    SDL_Color c = *clear_;
    clear_.reset();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (covered_.empty()) {
        SDL_RenderClear(renderer_);
        return;
    }
    Uncovered(screen, covered_, parts_, scratch_);
    // A fill obeys the blend mode, unlike SDL_RenderClear, so blending is turned off to make it
    // replace the pixels as a clear would.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!parts_.empty())
        SDL_RenderFillRects(renderer_, parts_.data(), static_cast<int>(parts_.size()));
}

void SdlDrawSink::Clear(SDL_Color color) {
    NoteValue(Kind::kClear);
    NoteValue(color);
    if (!draw_) return;
    // Older pictures must be drawn before the new clear is stored, or Flush would put the clear
    // beneath them.
    Flush();
    clear_ = color;
}

void SdlDrawSink::Clip(const SDL_Rect* area) {
    NoteValue(Kind::kClip);
    NoteValue(area ? *area : SDL_Rect{});
    if (!draw_) return;
    // What is held was asked for under the old clip, so it is drawn before the clip changes.
    Flush();
    SDL_RenderSetClipRect(renderer_, area);
    clipped_ = area != nullptr;
}

void SdlDrawSink::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    NoteValue(Kind::kCopy);
    State state = NoteTexture(texture);
    NoteValue(src);
    NoteValue(dst);
    // A held copy returns without flushing, which lets a run of opaque copies gather and hide one
    // another.
    if (!draw_ || Hold(texture, src, dst, state)) return;
    Flush();
    SDL_RenderCopy(renderer_, texture, &src, &dst);
}

void SdlDrawSink::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    NoteValue(Kind::kCopy);
    NoteTexture(texture);
    NoteValue(src ? *src : SDL_Rect{});
    NoteValue(dst);
    if (!draw_) return;
    // A destination in fractions of a pixel cannot be cut into whole-pixel parts, so this overload
    // draws at once.
    Flush();
    SDL_RenderCopyF(renderer_, texture, src, &dst);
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
    if (!draw_) return;
    Flush();
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &centre, flip);
}

void SdlDrawSink::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    NoteValue(Kind::kGeometry);
    NoteTexture(texture);
    Note(vertices, sizeof *vertices * static_cast<size_t>(vertexCount));
    Note(indices, sizeof *indices * static_cast<size_t>(indexCount));
    if (!draw_) return;
    Flush();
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
    // Flush comes before the colour and blend mode are set because drawing a held clear changes
    // both.
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    return true;
}

}  // namespace platform::sdl
