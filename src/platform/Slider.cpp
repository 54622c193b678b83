/*
 * Keeps a slider's value within its limits; both setters end in Store, so the fill image follows
 * each stored value.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamp(float value) const {
    return std::min(std::max(value, minValue), maxValue);
}

// Clamps again on reading, because the public limits can change after a value is stored: 0.8 reads
// as 0.5 once maxValue drops to 0.5.
float Slider::Value() const {
    return Clamp(value_);
}

float Slider::NormalizedValue() const {
    if (maxValue <= minValue) return 0;
    return (Value() - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    float clamped = Clamp(value);
    if (clamped == Value()) return;
    Store(clamped);
    onValueChanged.Invoke(clamped);
}

void Slider::SetValueWithoutNotify(float value) {
    if (!std::isnan(value)) Store(Clamp(value));
}

void Slider::SetValueAt(Vec2 canvasPoint) {
    if (!interactable) return;
    UiRect rect = CanvasRect();
    if (rect.size.x <= 0) return;
    // With a center of 100 and a width of 200 the left edge is 0, so x = 50 gives t = 0.25.
    float t = (canvasPoint.x - (rect.center.x - rect.size.x * 0.5f)) / rect.size.x;
    SetValue(Lerp(minValue, maxValue, Clamp01(t)));
}

// Content may link the fill image after setting the value.
void Slider::OnEnable() {
    SyncFill();
}

void Slider::Store(float value) {
    value_ = value;
    SyncFill();
}

void Slider::SyncFill() {
    if (Image* fill = fillImage.Get()) fill->fillAmount = NormalizedValue();
}

}  // namespace platform
