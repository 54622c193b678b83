#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class GameManager;

// The author line and three links, each opening a page of the program's settings
// (GameManager::settings). A link with no page set, or a page no browser took, says so in one line
// under the links.
class ScreenCredits : public platform::Component {
public:
    platform::Ref<GameManager> GM;
    platform::Ref<platform::Text> gameTxt;
    platform::Ref<platform::Text> privateTxt;
    platform::Ref<platform::Text> rateTxt;
    platform::Ref<platform::Text> moreTxt;
    platform::Ref<platform::Text> noteTxt;

    void OnEnable() override;

    void Open();
    void Close();
    void Open_Rate();
    void Open_More();
    void Open_private();
    void Translate();
    // The labels in one language; the builder writes English so a label is never empty.
    void WriteLabels(const std::string& language);

private:
    void OpenLink(const std::string& url);
    void ShowNote(bool noPage);
};
