/*
 * Reads and writes the window's entry in the settings file. Load starts from the defaults and
 * takes over only values of the right type and range, so a missing or malformed file still gives a
 * full placement. Save reads the file again and replaces just that entry before swapping the new
 * file in.
 */
#include "app/WindowPlacement.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"

namespace {

constexpr const char* kFile = "settings.json";

nlohmann::json ReadObject(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    return doc.is_object() ? doc : nlohmann::json::object();
}

std::optional<int> Int(const nlohmann::json& doc, const char* key, int lo, int hi) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return std::nullopt;
    // Read wide and checked before narrowing: 4294967616 cast straight to int would wrap to 320
    // and pass as a width.
    long long v = it->get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

WindowPlacement WindowPlacement::Load(const std::filesystem::path& dataDir) {
    WindowPlacement p;
    nlohmann::json doc = ReadObject(dataDir / kFile);
    auto it = doc.find("window");
    if (it == doc.end() || !it->is_object()) return p;
    const nlohmann::json& w = *it;
    auto width = Int(w, "width", kMinWidth, kMaxSide);
    auto height = Int(w, "height", kMinHeight, kMaxSide);
    // Both or neither: a good width beside a bad height leaves 1280 by 720.
    if (width && height) {
        p.width = *width;
        p.height = *height;
    }
    p.x = Int(w, "x", -kMaxSide, kMaxSide);
    p.y = Int(w, "y", -kMaxSide, kMaxSide);
    // One coordinate alone is dropped, so after a load x and y are both set or both empty.
    if (!p.x || !p.y) p.x = p.y = std::nullopt;
    if (auto f = w.find("fullscreen"); f != w.end() && f->is_boolean()) p.fullscreen = *f;
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& dataDir) const {
    std::filesystem::path path = dataDir / kFile;
    nlohmann::json doc = ReadObject(path);
    nlohmann::json w = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (x && y) {
        w["x"] = *x;
        w["y"] = *y;
    }
    doc["window"] = w;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The stream closes at the end of this block, before the rename below moves the file.
        std::ofstream out(temp, std::ios::trunc);
        out << doc.dump(2) << "\n";
        if (!out) {
            platform::Log::Line("settings: cannot write " + temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) platform::Log::Line("settings: cannot replace " + path.string() + ": " + ec.message());
    return !ec;
}
