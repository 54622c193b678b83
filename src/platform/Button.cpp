/*
 * Lets a click through to the listeners only while the button is interactable.
 */
#include "platform/Button.h"

namespace platform {

void Button::Click() {
    if (interactable) onClick.Invoke();
}

}  // namespace platform
