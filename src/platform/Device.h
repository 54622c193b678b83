#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Facts about the machine the game runs on. Everything is settable so that tests and command-line
// flags can pretend to be another device.
class Device {
public:
    using EnvironmentLookup = std::function<const char*(const char*)>;

    Device();  // language from the process environment

    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    bool IsMobile() const { return mobile_; }
    void SetMobile(bool mobile) { mobile_ = mobile; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Lower-case language code of the first of LC_ALL, LC_MESSAGES, LANG that is set and not
    // empty, as the C library picks them; "en" when none names a language.
    static std::string LanguageFromEnvironment(const EnvironmentLookup& lookup);
    // "ru_RU.UTF-8" gives "ru"; "C", "POSIX" and anything without a language code give "".
    static std::string LanguageFromLocale(std::string_view locale);

private:
    std::string language_;
    bool mobile_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace platform
