#pragma once
#include <cstddef>

// Keeps what the display and sound libraries print while they start (a missing runtime
// directory, a missing sound card, line after line) off the terminal, so that a player reads one
// line per fact. The game's own log lines of that time are printed once it ends. With `pass`
// (--verbose) everything goes through as it comes.
class QuietLibraries {
public:
    explicit QuietLibraries(bool pass);
    ~QuietLibraries();
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

private:
    int saved_ = -1;  // the real standard error while it is held
    size_t logged_ = 0;
};
