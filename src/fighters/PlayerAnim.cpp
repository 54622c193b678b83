/*
 * Binds the clip-end event to an empty handler, so nothing follows it.
 */
#include "fighters/PlayerAnim.h"

void PlayerAnim::Awake() {
    BindEvent("EndAnimation", [this] { EndAnimation(); });
}
