# Most of a source's compile is the standard headers it includes: each target parses these once
# (a precompiled header) instead of once a source.
set(BRAWLER_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional>
  <iostream> <map> <memory> <optional> <sstream> <string> <string_view> <unordered_map> <utility>
  <vector>)
