#pragma once
#include <vector>

#include "platform/Component.h"

class BtnAccum;
class CutScene_Final;

// The wiring grid under the battery cover: 25 tiles in reading order, 5 x 5. It is solved once the
// wire runs from the terminal at tile 10 to the one at tile 14.
class AccumField : public platform::Component {
public:
    std::vector<int> arr;  // starting rotations to draw from: 0, 3, 6, 9 five times
    std::vector<BtnAccum*> Btnarr;
    bool isSolved = false;
    CutScene_Final* cutScene = nullptr;

    std::string Describe() const override;

    void Init();
    void Check();
    void Block();
    void Hide();

private:
    bool WireRuns() const;
};
