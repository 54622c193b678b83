#pragma once
#include "platform/Engine.h"

namespace platform {

// The persistent-singleton rule of the game's components: the first instance keeps itself alive
// across scene loads, a later duplicate destroys its own object. Returns whether `self` is the one.
template <class T>
bool ClaimPersistentInstance(T*& instance, T* self) {
    if (instance && instance != self) {
        self->GetEngine().Destroy(self->gameObject);
        return false;
    }
    instance = self;
    self->GetEngine().DontDestroyOnLoad(self->gameObject);
    return true;
}

// Called from OnDestroy: only the instance itself clears the static link.
template <class T>
void ReleasePersistentInstance(T*& instance, T* self) {
    if (instance == self) instance = nullptr;
}

}  // namespace platform
