#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// Where the window was and how big, kept under "window" in settings.json beside the save so that
// the next start opens it the same way. Other keys of the file are left as they are.
struct WindowPlacement {
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 180;
    static constexpr int kMaxSide = 16384;
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    std::optional<int> x, y;  // none: centred
    bool fullscreen = false;

    // The file's placement; defaults where it has none, and for sizes out of reason.
    static WindowPlacement Load(const std::filesystem::path& dataDir);
    // From the settings file's object (SettingsFile::Read).
    static WindowPlacement FromFile(const nlohmann::json& doc);
    // Writes as the settings file is written: a crash or a full disk never leaves half of it.
    bool Save(const std::filesystem::path& dataDir) const;
    // Holds the size inside a display of the given size (the largest one has) and the minimum: a
    // saved size past every display is drawn at a crawl, or never shown whole.
    void FitInside(int displayWidth, int displayHeight);
    // Brings a saved place onto an area of the screen (a display's usable part) so that the
    // window lies whole on it, as far as its size lets it.
    void KeepOnto(int areaX, int areaY, int areaWidth, int areaHeight);
};
