/*
 * Writes the number with mark appended, so 57 with "!" reads "57!".
 */
#include "effects/NumPop.h"

#include <string>

void NumPop::Init(int number) {
    if (txt) txt->text = std::to_string(number) + mark;
}
