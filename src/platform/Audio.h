#pragma once

namespace platform {

class AudioSystem {
public:
    void Advance(float) {}
};

}  // namespace platform
