#include <cstdio>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Without libFuzzer (not clang): runs the target over the files and folders named, once each.
int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i)
        count +=
            fuzz::Replay([](const uint8_t* d, size_t n) { LLVMFuzzerTestOneInput(d, n); }, argv[i]);
    std::printf("replayed %d inputs\n", count);
    return 0;
}
