#include "home/CoffeeScreen.h"

#include "core/AdsManager.h"
#include "core/GameManager.h"
#include "home/SceneHome.h"

void CoffeeScreen::Open() {
    gameObject->SetActive(true);
    bool owned = GameManager::instance->isCoffeeMachine == 1;
    if (adIcon) adIcon->SetActive(!owned);
    if (priceTxtOb) priceTxtOb->SetActive(!owned);
    if (txtOb) txtOb->SetActive(owned);
}

void CoffeeScreen::Close() {
    gameObject->SetActive(false);
}

void CoffeeScreen::ShowAd() {
    if (AdsManager::instance) AdsManager::instance->Show_Reward("Cofe");
}

// One earned cup a visit: the button stays hidden until the home scene is entered again.
void CoffeeScreen::AddCoffee() {
    if (sceneHome) {
        sceneHome->CloseCCoffee();
        sceneHome->DrinkCoffee();
    }
    if (coffeeBtn) coffeeBtn->SetActive(false);
}

void CoffeeScreen::successCallback() {
    AddCoffee();
}
