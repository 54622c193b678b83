/*
 * Turns the first tap into one run of the unscrewing animation, whose Check event is passed up to
 * the cover.
 */
#include "cutscenes/Vint.h"

#include "cutscenes/AccumClose.h"

void Vint::Awake() {
    BindEvent("Check", [this] { Check(); });
}

// Held still until tapped.
void Vint::Init() {
    animator = GetComponent<platform::Animator>();
    if (animator) animator->SetEnabled(false);
}

void Vint::OnPointerDown() {
    // Later taps are ignored, so the animation is not sent back to its beginning part way.
    if (isOpen) return;
    isOpen = true;
    if (!animator) return;
    animator->Rebind();
    animator->Play();
}

void Vint::Check() {
    if (auto* cover = gameObject->GetComponentInParent<AccumClose>()) cover->Check();
}

std::string Vint::Describe() const {
    return std::string("isOpen=") + (isOpen ? "true" : "false");
}
