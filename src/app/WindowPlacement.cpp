/*
 * Reads the settings document's "window" object into a size, place and fullscreen flag, and writes
 * them back under the same key. A missing or bad value falls back to its default instead of
 * failing the load. The two fitting methods then adjust the result to a real display; KeepOnto
 * works from the current width and height, so FitInside belongs before it.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/SettingsFile.h"

namespace {

std::optional<int> Int(const nlohmann::json& doc, const char* key, int lo, int hi) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    // Compared as long long before narrowing, so a huge number cannot wrap into the range.
    long long v = it->get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

WindowPlacement WindowPlacement::Load(const std::filesystem::path& dataDir) {
    return FromFile(SettingsFile::Read(dataDir));
}

WindowPlacement WindowPlacement::FromFile(const nlohmann::json& doc) {
    WindowPlacement p;
    auto it = doc.find("window");
    if (it == doc.end() || !it->is_object()) return p;
    const nlohmann::json& w = *it;
    auto width = Int(w, "width", kMinWidth, kMaxSide);
    auto height = Int(w, "height", kMinHeight, kMaxSide);
    // Width and height count only as a pair: 1000 by 100 gives 1280 by 720.
    if (width && height) {
        p.width = *width;
        p.height = *height;
    }
    p.x = Int(w, "x", -kMaxSide, kMaxSide);
    p.y = Int(w, "y", -kMaxSide, kMaxSide);
    // A lone coordinate is dropped.
    if (!p.x || !p.y) p.x = p.y = std::nullopt;
    if (auto f = w.find("fullscreen"); f != w.end() && f->is_boolean()) p.fullscreen = *f;
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& dataDir) const {
    nlohmann::json w = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (x && y) {
        w["x"] = *x;
        w["y"] = *y;
    }
    return SettingsFile::Update(dataDir, "window", std::move(w));
}

void WindowPlacement::FitInside(int displayWidth, int displayHeight) {
    width = std::clamp(width, kMinWidth, std::max(kMinWidth, displayWidth));
    height = std::clamp(height, kMinHeight, std::max(kMinHeight, displayHeight));
}

void WindowPlacement::KeepOnto(int areaX, int areaY, int areaWidth, int areaHeight) {
    if (!x || !y || areaWidth <= 0 || areaHeight <= 0) return;
    // The inner max keeps clamp's upper bound from falling below its lower one, which is
    // undefined: a 1280 window on a 1000 area at 0 gets x = 0.
    x = std::clamp(*x, areaX, std::max(areaX, areaX + areaWidth - width));
    y = std::clamp(*y, areaY, std::max(areaY, areaY + areaHeight - height));
}
