#include "platform/TextFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Text.h"

namespace platform {
namespace {

// Each step down is this much of the last size, so a label that cannot grow settles close to the
// largest size that fits.
constexpr float kShrinkStep = 0.95f;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

FittedText LayOutText(TextMetrics& metrics, const std::string& text, int pixelSize, bool bold,
                      bool outlined, Vec2 box) {
    const int ring = outlined ? metrics.Ring(pixelSize) : 0;
    const float room = box.x - 2.0f * ring;
    std::vector<std::string> lines;
    int widest = 0;
    auto finish = [&](const std::string& line) {
        widest = std::max(widest, metrics.LineWidth(line, pixelSize, bold));
        lines.push_back(line);
    };
    for (const std::string& paragraph : Split(text, '\n')) {
        std::vector<std::string> words = Split(paragraph, ' ');
        std::string line = words.front();
        for (size_t i = 1; i < words.size(); ++i) {
            std::string longer = line + ' ' + words[i];
            if (line.empty() || metrics.LineWidth(longer, pixelSize, bold) <= room) {
                line = std::move(longer);
            } else {
                finish(line);
                line = words[i];
            }
        }
        finish(line);
    }
    FittedText fitted;
    fitted.pixelSize = pixelSize;
    for (size_t i = 0; i < lines.size(); ++i) fitted.lines += (i ? "\n" : "") + lines[i];
    fitted.size = {
        static_cast<float>(widest + 2 * ring),
        static_cast<float>(static_cast<int>(lines.size()) * metrics.LineSkip(pixelSize, bold) +
                           2 * ring)};
    // Half a pixel of slack: boxes are laid out in fractional pixels, fonts measure whole ones.
    fitted.fits = fitted.size.x <= box.x + 0.5f && fitted.size.y <= box.y + 0.5f;
    return fitted;
}

FittedText FitLabel(TextMetrics& metrics, const Text& label, float canvasScale, float textScale) {
    const Vec2 box = label.size * canvasScale;
    const int own = static_cast<int>(std::lround(label.fontSize * canvasScale));
    int pixels =
        static_cast<int>(std::lround(label.fontSize * canvasScale * std::max(textScale, 1.0f)));
    const bool outlined = label.outline.a > 0;
    while (true) {
        FittedText fitted = LayOutText(metrics, label.text, pixels, label.Bold(), outlined, box);
        if (fitted.fits || pixels <= own) return fitted;
        pixels = std::max(own, std::min(pixels - 1, static_cast<int>(pixels * kShrinkStep)));
    }
}

const FittedText& TextFitCache::Fit(const Text& label, float canvasScale, float textScale) {
    std::string key = label.text;
    key += '\0';
    for (float v : {label.fontSize, label.size.x, label.size.y, label.outline.a > 0 ? 1.0f : 0.0f,
                    canvasScale, textScale})
        key += std::to_string(v) + ',';
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    if (fits_.size() >= kMaxEntries) fits_.clear();
    return fits_.emplace(std::move(key), FitLabel(metrics_, label, canvasScale, textScale))
        .first->second;
}

}  // namespace platform
