/*
 * Hands the bytes of each fuzzer call to the settings reader target.
 */
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SettingsReader(data, size);
    return 0;
}
