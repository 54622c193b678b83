#pragma once
#include "app/CommandLine.h"
#include "app/GameSession.h"

// `brawler --headless --autoplay`: the player bot plays, its progress shows on standard output,
// the report goes to --report. Exit status 0 when it got where it was going, 1 when it got stuck
// (the reason is the last line), 2 when the report cannot be written.
int RunAutoplay(GameSession& session, const CommandLine& line);
