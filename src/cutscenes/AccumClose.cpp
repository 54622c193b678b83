/*
 * Opens the cover once: the first Check that finds all screws open plays the animation and deals
 * the wiring grid.
 */
#include "cutscenes/AccumClose.h"

#include <algorithm>

#include "cutscenes/AccumField.h"
#include "cutscenes/Vint.h"

void AccumClose::Init() {
    for (Vint* screw : arr) screw->Init();
    animator = GetComponent<platform::Animator>();
    if (animator) animator->SetEnabled(false);
}

void AccumClose::Check() {
    if (!std::all_of(arr.begin(), arr.end(), [](const Vint* screw) { return screw->isOpen; }))
        return;
    if (isOpen) return;
    // Set before the grid is dealt; later checks return early and cannot deal it again.
    isOpen = true;
    if (animator) {
        animator->Rebind();
        animator->Play();
    }
    if (accumField) accumField->Init();
}

std::string AccumClose::Describe() const {
    return std::string("isOpen=") + (isOpen ? "true" : "false");
}
