#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class GameManager;
class ScreenCraft;

// One occupied place of a crafting grid: an unopened box or an item. A tap opens a box; an item
// is dragged onto an equal item to merge, onto an empty place to move, onto the bin to throw it
// away, or back to its place. The kinds below keep their own working array, cell table and kind
// ID in step with what the player does.
class Cell : public platform::Component {
public:
    // Local units of the grid: a release nearer its own place than this is a tap.
    static constexpr float kTapReach = 10;
    // Local units: the first other place nearer than this takes the drop.
    static constexpr float kDropReach = 50;
    // World units from the bin.
    static constexpr float kBinReach = 0.5f;

    GameManager* GM = nullptr;
    int id = 0;
    int index_ = 0;
    std::string type;
    bool isMoved = false;
    float distance = 0;
    platform::Ref<ScreenCraft> screenCraft;

    void Init(int _index, int _id, const std::string& _type, ScreenCraft* _screenCraft);
    void change_image();
    void OnPointerDown() override;  // the touch
    void Update() override;
    void OnDisable() override;
    virtual void OpenBox();
    virtual void Release() {}
    void Back();

protected:
    // The two operations of a kind, on the kind's own tables.
    void OpenBoxIn(std::vector<int>& codes);
    void ReleaseIn(std::vector<int>& codes, std::vector<platform::Ref<Cell>>& cells, int kindId);

private:
    void Rename();
    platform::Vec3 Place(int index) const;
    void StopDrag();
    void Lift(int orders);
    // Where the dragging finger is, in the world; the cell's own grip point once it has lifted.
    platform::Vec2 PointerWorld() const;
    int DropTarget() const;
    bool NearBin() const;
    void MoveTo(int target, std::vector<int>& codes, std::vector<platform::Ref<Cell>>& cells);
    void MergeInto(Cell& target, std::vector<int>& codes, std::vector<platform::Ref<Cell>>& cells,
                   int kindId);
    bool TryBin(std::vector<int>& codes, std::vector<platform::Ref<Cell>>& cells);
    void Sound(int slot) const;

    int finger_ = 0;  // the pointer that drags the cell (platform::Input's id)
    float delta_x = 0;
    float delta_y = 0;
};
