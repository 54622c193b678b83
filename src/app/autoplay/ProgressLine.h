#pragma once
#include <ostream>
#include <string>

// The run's progress on the terminal: one line rewritten in place on a terminal, plain lines
// into a file or a pipe.
class ProgressLine {
public:
    ProgressLine(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void Show(const std::string& text);
    // Ends the rewritten line so that what follows starts on its own.
    void Done();

private:
    std::ostream& out_;
    bool terminal_;
    bool open_ = false;
};
