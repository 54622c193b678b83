#include <cstdio>

#include "platform/Engine.h"

int main() {
    platform::Engine engine;
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60.0f);
    std::printf("engine ran 60 frames headless\n");
    return 0;
}
