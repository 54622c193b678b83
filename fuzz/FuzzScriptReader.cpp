/*
 * Passes each input from libFuzzer unchanged to the script reader target.
 */
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScriptReader(data, size);
    return 0;
}
