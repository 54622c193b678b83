/*
 * Edits the game's volumes and language and leads to the progress reset. Volume changes from the
 * step buttons and the sliders meet in ApplyMusic and ApplySound, which keep GameManager, the
 * slider and SoundManager in step; Close then saves. A language switch goes through a rebuild of
 * the home scene, so it leaves a static mark that outlives this screen. The two free functions at
 * the end swap another panel with this one.
 */
#include "home/ScreenSettings.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/SceneFlow.h"
#include "home/MenuSound.h"
#include "home/MenuText.h"
#include "home/ScreenReset.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

namespace {

constexpr MenuText kTitle{"Настройки", "Settings"};
constexpr MenuText kMusic{"Музыка", "Music"};
constexpr MenuText kSound{"Звук", "Sound"};
constexpr MenuText kReset{"Сброс\nпрогресса", "Reset\ndata"};
// Save now, reset and restart, reload: the service buttons' labels, in their order.
constexpr MenuText kServices[] = {
    {"Сохранить\nсейчас", "Save\nnow"},
    {"Сброс и\nперезапуск", "Reset and\nrestart"},
    {"Загрузить\nзаново", "Reload\nscene"},
};
constexpr const char* kLangOn = "UI/Menus/BtnLang_On";
constexpr const char* kLangOff = "UI/Menus/BtnLang_Off";
constexpr float kLanguageFade = 0.5f;

// A volume that came from outside the game (the store, the driver) is brought into 0..1; NaN
// lands on silence, as in the load.
float InRange(float volume) {
    // NaN needs its own test because std::clamp would hand it back unchanged. Otherwise 1.4
    // becomes 1 and -0.2 becomes 0.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// At the ends of the range a press only clicks.
bool CanStep(float volume, int direction) {
    return direction > 0 ? volume < 1 : volume > 0;
}

// Steps in single precision; the ends clamp.
float Stepped(float volume, int direction) {
    // From 0.95 a step up gives 1 and not 1.05; from 0.05 a step down gives 0 and not -0.05.
    if (direction > 0) return std::min(volume + ScreenSettings::kStep, 1.0f);
    const float next = volume - ScreenSettings::kStep;
    return next <= 0 ? 0.0f : next;
}

void Light(const platform::Ref<platform::Image>& face, bool on) {
    if (face) face->sprite = platform::Resources::LoadSprite(on ? kLangOn : kLangOff);
}

}  // namespace

void ScreenSettings::OnEnable() {
    Translate();
}

bool ScreenSettings::TakeGame() {
    // Looks the game up only while the reference is empty. Handlers test the result before they
    // touch GM.
    if (!GM) GM = GameManager::instance;
    return static_cast<bool>(GM);
}

void ScreenSettings::Open() {
    TakeGame();
    gameObject->SetActive(true);
    transform().SetAsLastSibling();
    if (!GM) return;
    const float music = InRange(GM->musVolume);
    const float sound = InRange(GM->soundVolume);
    // Only a volume that had to be corrected is written back and sent to the sound manager. NaN
    // differs from everything, so it is replaced as well.
    if (music != GM->musVolume) ApplyMusic(music);
    if (sound != GM->soundVolume) ApplySound(sound);
    if (musSlider) musSlider->SetValueWithoutNotify(music);
    if (soundSlider) soundSlider->SetValueWithoutNotify(sound);
}

void ScreenSettings::Close() {
    // Volume changes reach only the game in memory until this save.
    if (TakeGame()) GM->SaveData();
    gameObject->SetActive(false);
}

void ScreenSettings::ApplyMusic(float volume) {
    GM->musVolume = volume;
    // Set without notifying, because the slider's own change handler ends up here too and must not
    // be triggered again.
    if (musSlider) musSlider->SetValueWithoutNotify(volume);
    if (SoundManager::instance) SoundManager::instance->InitMusicVolume(volume);
}

void ScreenSettings::ApplySound(float volume) {
    GM->soundVolume = volume;
    if (soundSlider) soundSlider->SetValueWithoutNotify(volume);
    if (SoundManager::instance) SoundManager::instance->InitSoundVolume(volume);
}

void ScreenSettings::Plus_Mus() {
    StepMusic(+1);
}

void ScreenSettings::Min_Mus() {
    StepMusic(-1);
}

void ScreenSettings::Plus_Sound() {
    StepSound(+1);
}

void ScreenSettings::Min_Sound() {
    StepSound(-1);
}

void ScreenSettings::StepMusic(int direction) {
    MenuSound::Play(MenuSound::kClick);
    // The click has sounded by now, so a press at the end of the range is heard but changes
    // nothing.
    if (TakeGame() && CanStep(GM->musVolume, direction))
        ApplyMusic(Stepped(GM->musVolume, direction));
}

void ScreenSettings::StepSound(int direction) {
    MenuSound::Play(MenuSound::kClick);
    if (TakeGame() && CanStep(GM->soundVolume, direction))
        ApplySound(Stepped(GM->soundVolume, direction));
}

void ScreenSettings::ValueMUSChange() {
    if (TakeGame() && musSlider) ApplyMusic(musSlider->Value());
}

void ScreenSettings::ValueSOUNDChange() {
    if (TakeGame() && soundSlider) ApplySound(soundSlider->Value());
}

void ScreenSettings::Ru() {
    SwitchLanguage("RU");
}

void ScreenSettings::En() {
    SwitchLanguage("EN");
}

// The open screen reads the new language at once; the home scene is then built again in it.
void ScreenSettings::SwitchLanguage(const char* language) {
    MenuSound::Play(MenuSound::kClick);
    if (!TakeGame()) return;
    GM->language = language;
    Translate();
    // Marked before the transition starts, so the rebuilt home scene can find it.
    reopenFor_ = GM;
    if (SceneFlow* flow = SceneFlow::instance) flow->TransitionToScene("Home", kLanguageFade, true);
}

// Reading the mark also clears it, so a second call returns false. The comparison ties the mark to
// the game that made the switch: if another GameManager is current by then, the screen does not
// reopen.
bool ScreenSettings::ReopensAfterLanguageSwitch() {
    GameManager* gm = reopenFor_.Get();
    reopenFor_ = {};
    return gm && gm == GameManager::instance;
}

void ScreenSettings::Open_Reset_Data() {
    MenuSound::Play(MenuSound::kClick);
    AskReset(false);
}

// The settings give way to the reset question; the home scene stays in "settings".
void ScreenSettings::AskReset(bool restartAtOnce) {
    gameObject->SetActive(false);
    ScreenReset* reset = screenReset.Get();
    if (!reset) return;
    // Init gives the reset screen its game before the question appears.
    reset->Init();
    // Written at every opening, so a true left by the reset-and-restart button cannot carry over
    // to the plain reset.
    reset->restartAtOnce = restartAtOnce;
    reset->gameObject->SetActive(true);
    reset->transform().SetAsLastSibling();
}

void ScreenSettings::ManualSave() {
    if (TakeGame()) GM->SaveData();
}

// A wipe of the whole save never comes from one press: the question asks first, and its Yes
// resets and restarts at once.
void ScreenSettings::ResetSave() {
    MenuSound::Play(MenuSound::kClick);
    AskReset(true);
}

// Gives no money: it saves and hides the screen, exactly as Close does.
void ScreenSettings::AddMoney() {
    Close();
}

// Unlocks nothing: it loads the active scene again from its start. It does not call SaveData
// first.
void ScreenSettings::Unlock() {
    GetEngine().LoadScene(GetEngine().ActiveScene());
}

void ScreenSettings::Translate() {
    if (GameManager* gm = GameManager::instance) WriteLabels(gm->language);
}

void ScreenSettings::WriteLabels(const std::string& language) {
    WriteText(NameTxt.Get(), kTitle, language);
    WriteText(musTxt.Get(), kMusic, language);
    WriteText(soundTxt.Get(), kSound, language);
    WriteText(ResetTxt.Get(), kReset, language);
    // serviceTxt sets the number of passes and kServices has one entry for each of its three
    // slots. Enlarge both together, or the index runs past the labels.
    for (size_t i = 0; i < serviceTxt.size(); ++i)
        WriteText(serviceTxt[i].Get(), kServices[i], language);
    // For any other language code both faces keep the look they had.
    if (language != "RU" && language != "EN") return;
    Light(ruImg, language == "RU");
    Light(enImg, language == "EN");
}

void OpenInSettingsPlace(platform::Component& panel, ScreenSettings* settings) {
    MenuSound::Play(MenuSound::kClick);
    // Hidden directly and not through Close, so nothing is saved at this point. Without a settings
    // screen the panel still opens.
    if (settings) settings->gameObject->SetActive(false);
    panel.gameObject->SetActive(true);
    panel.transform().SetAsLastSibling();
}

void CloseBackToSettings(platform::Component& panel, ScreenSettings* settings) {
    MenuSound::Play(MenuSound::kClick);
    panel.gameObject->SetActive(false);
    // Going through Open, and not just SetActive, reads the volumes into the sliders again and
    // puts the settings last among their siblings.
    if (settings) settings->Open();
}
