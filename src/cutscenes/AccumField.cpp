#include "cutscenes/AccumField.h"

#include <algorithm>

#include "cutscenes/BtnAccum.h"
#include "cutscenes/CutScene_Final.h"
#include "platform/Random.h"

namespace {

// The rotations that lay each wired tile along the one wire (a straight piece takes either of two
// opposite ones); the other ten tiles are free.
struct WiredTile {
    int index;
    int state;
    int opposite;
};

constexpr WiredTile kWire[] = {
    {3, 0, 0},  {4, 3, 3},  {8, 0, 6},  {9, 0, 6},  {10, 3, 3}, {13, 0, 6}, {14, 9, 9}, {15, 9, 9},
    {16, 3, 9}, {17, 3, 3}, {18, 9, 9}, {19, 3, 3}, {22, 9, 9}, {23, 3, 9}, {24, 6, 6},
};

}  // namespace

// The deal is not checked: the player taps at least once before the grid can be solved.
void AccumField::Init() {
    for (BtnAccum* tile : Btnarr) {
        tile->Init();
        if (!arr.empty()) tile->Move(arr[platform::Random::Range(0, static_cast<int>(arr.size()))]);
    }
}

void AccumField::Check() {
    if (isSolved || !WireRuns()) return;
    isSolved = true;
    if (cutScene) cutScene->End_Scene_1();
    Block();
}

bool AccumField::WireRuns() const {
    return std::all_of(std::begin(kWire), std::end(kWire), [this](const WiredTile& wired) {
        if (wired.index >= static_cast<int>(Btnarr.size())) return false;
        int state = Btnarr[wired.index]->state;
        return state == wired.state || state == wired.opposite;
    });
}

void AccumField::Block() {
    for (BtnAccum* tile : Btnarr) tile->isAvaliable = false;
}

void AccumField::Hide() {
    for (BtnAccum* tile : Btnarr) tile->gameObject->SetActive(false);
}

std::string AccumField::Describe() const {
    return std::string("isSolved=") + (isSolved ? "true" : "false");
}
