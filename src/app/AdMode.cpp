/*
 * Turns a provider mode's name into its value by exact match; an unknown name gives nothing, which
 * callers report or replace.
 */
#include "app/AdMode.h"

std::optional<platform::LocalAdService::Mode> AdModeByName(const std::string& name) {
    using Mode = platform::LocalAdService::Mode;
    if (name == "ready") return Mode::Ready;
    if (name == "never") return Mode::NeverReady;
    if (name == "early" || name == "closed-early") return Mode::ClosedEarly;
    return std::nullopt;
}
