#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The sorting layers, back to front, as content names them. "Default" is always the backmost;
// a name that is not in the list sorts as "Default".
class SortingLayers {
public:
    static void Set(const std::vector<std::string>& backToFront);
    static const std::vector<std::string>& Names();
    static int Rank(std::string_view name);
};

}  // namespace platform
