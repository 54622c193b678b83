#pragma once
#include "platform/Component.h"

class SceneHome;

// The coffee screen, shown while no machine is owned: a cup for a watched advert, or the machine.
class CoffeeScreen : public platform::Component {
public:
    platform::Ref<SceneHome> sceneHome;
    platform::Ref<platform::GameObject> adIcon;
    platform::Ref<platform::GameObject> txtOb;
    platform::Ref<platform::GameObject> priceTxtOb;
    platform::Ref<platform::GameObject> coffeeBtn;

    void Open();
    void Close();
    void ShowAd();
    void AddCoffee();
    void successCallback();
};
