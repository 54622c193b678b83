/*
 * Prints progress texts, on a terminal each over the last.
 */
#include "app/autoplay/ProgressLine.h"

void ProgressLine::Show(const std::string& text) {
    if (!terminal_) {
        out_ << text << '\n';
        return;
    }
    // The erase removes the tail of a longer text before it.
    out_ << '\r' << text << "\x1b[K" << std::flush;
    open_ = true;
}

void ProgressLine::Done() {
    if (open_) out_ << '\n';
    open_ = false;
}
