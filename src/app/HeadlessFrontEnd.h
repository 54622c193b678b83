#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"

// Runs the game without a window at exactly 1/60 s per frame: a QA script, a number of frames,
// or a short default run; with --screenshot, until the shot is taken. Returns the process exit
// status.
int RunHeadless(GameSession& session, const CommandLine& line);

// The script the line asks for (--script or -e), empty when none; false, with the reason printed,
// when the file cannot be a script.
bool ReadScript(const CommandLine& line, std::vector<std::string>& script);
