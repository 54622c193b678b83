#pragma once
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/UiEvent.h"
#include "platform/Widget.h"

namespace platform {

// A horizontal track holding a value between minValue and maxValue. Listeners hear of a change
// only when the value really moves, so setting the value a screen already shows stays quiet.
class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    UiEvent<float> onValueChanged;
    // Shows the value as its fill amount, kept in step by the slider.
    Ref<Image> fillImage;

    float Value() const;
    float NormalizedValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value under a point of the track, as the pointer drags along it.
    void SetValueAt(Vec2 canvasPoint);

    void OnEnable() override;

private:
    float Clamp(float value) const;
    void Store(float value);
    void SyncFill();
    float value_ = 0;
};

}  // namespace platform
