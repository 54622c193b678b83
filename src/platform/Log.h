#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Plain text lines on standard error, as the game prints them; no levels. The lines are also kept
// so that the QA driver can show what was logged.
class Log {
public:
    static void Line(std::string_view text);
    // A developer's detail: kept for the QA driver's `log`, never printed on the terminal.
    static void Detail(std::string_view text);
    static const std::vector<std::string>& Lines();
    static void Clear();
    // Tests and the headless driver may keep standard error quiet; the lines are still kept.
    static void SetEcho(bool echo);
    static bool Echoes();
};

}  // namespace platform
