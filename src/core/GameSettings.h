#pragma once
#include <functional>
#include <string>

#include "core/AccessOptions.h"

// The settings the game's components read (statistics host, privacy page, the credits' author
// line, advert key). The program fills them from the settings file and its flags; built-in
// defaults let it run with none.
struct GameSettings {
    std::string statisticsHost;  // empty: statistics reports are skipped
    std::string privacyUrl = "https://example.org/privacy";
    std::string rateUrl;       // the credits' "Rate this game" page; empty: none yet
    std::string moreGamesUrl;  // the credits' "More my games" page; empty: none yet
    std::string authorLineRu = "Игра и рисунки: команда Brawler\nСпасибо, что играете!";
    std::string authorLineEn = "Game and art: the Brawler team\nThank you for playing!";
    std::string adAppKey = "local-test-key";

    // The player's accessibility options, and how the program keeps them when they change (none:
    // they last until the game stops).
    AccessOptions access;
    std::function<void(const AccessOptions&)> keepAccess;
};
