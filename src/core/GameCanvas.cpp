/*
 * Drives one dark image and one message box under a shared canvas object. Back_Emergence runs a
 * timed fade that hides the canvas at its end through End, while NewMessage shows the canvas and
 * CloseMessage hides it.
 */
#include "core/GameCanvas.h"

#include "platform/Engine.h"
#include "platform/Singleton.h"
#include "platform/Tween.h"

using platform::Color;
using platform::Tweens;

GameCanvas* GameCanvas::instance = nullptr;

void GameCanvas::Awake() {
    platform::ClaimPersistentInstance(instance, this);
}
void GameCanvas::OnDestroy() {
    platform::ReleasePersistentInstance(instance, this);
}

void GameCanvas::SetBackAlpha(float alpha) {
    if (back) back->color.a = alpha;
}

// Dark after `time`, held for a second, clear again after another `time`, then hidden.
void GameCanvas::Back_Emergence(float time) {
    if (message) message->SetActive(false);
    if (!back) return;
    // Fades of an earlier call go first; otherwise they would write the same colour, and the older
    // End could hide the canvas during the new fade.
    Tweens::Kill(back, false);
    platform::Image* image = back;
    auto get = [image] { return image->color; };
    auto set = [image](Color c) { image->color = c; };
    Tweens::Fade(back, get, set, 1.0f, time);
    // With a time of 0.5 the image is dark at 0.5, starts to clear at 1.5 and is hidden at 2.
    Tweens::Fade(back, get, set, 0.0f, time).SetDelay(time + 1.0f).OnComplete([this] { End(); });
    if (canvas) canvas->SetActive(true);
}

void GameCanvas::NewMessage(const std::string& txt) {
    if (txt_message) txt_message->text = txt;
    if (message) message->SetActive(true);
    if (canvas) canvas->SetActive(true);
    SetBackAlpha(0.7f);
}

void GameCanvas::CloseMessage() {
    if (message) message->SetActive(false);
    SetBackAlpha(0.0f);
    if (canvas) canvas->SetActive(false);
}

void GameCanvas::End() {
    if (canvas) canvas->SetActive(false);
}
