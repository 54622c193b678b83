#include "app/autoplay/HomeView.h"

namespace HomeView {

std::optional<std::string> State(const platform::Engine&) { return std::nullopt; }

}  // namespace HomeView
