#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

// Reports every completed stage to the statistics endpoint. Persistent; the game never waits for
// a report and only logs the ones that fail.
class MyDataBase : public platform::Component {
public:
    static MyDataBase* instance;
    static constexpr float kTimeoutSeconds = 10;

    std::string statisticsHost;  // "https://host[:port]"; empty skips every report
    int stage = 0;               // the value of the report being sent

    void Awake() override;
    void OnDestroy() override;

    void CompleteStage(int _stage);

    // The endpoint on a bare http(s) origin; nothing for a host with a path, query, user or odd
    // characters, so a setting can never steer the request elsewhere.
    static std::optional<std::string> EndpointFor(std::string_view host);

private:
    platform::Routine Send_level();
};
