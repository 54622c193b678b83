#pragma once

namespace platform {

// The curves a value animation can follow from its start (0) to its end (1).
enum class Ease {
    Linear,
    OutQuad,
    OutCubic,
    OutBack,  // passes the end and settles back
    OutCirc,
    InQuint,
};

// Progress along the curve for t in 0..1; 0 maps to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace platform
