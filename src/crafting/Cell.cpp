#include "crafting/Cell.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "crafting/ItemPicture.h"
#include "crafting/ScreenCraft.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/TouchArea.h"

using platform::Ref;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr int kBox = -1;
constexpr int kPickSlot = 17;
constexpr int kPutSlot = 18;
constexpr int kMergeSlot = 16;
constexpr int kOpenSlot = 34;
constexpr int kBinSlot = 38;
constexpr int kDragLift = 10;  // sorting orders above its resting neighbours while dragged

float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void Cell::Init(int _index, int _id, const std::string& _type, ScreenCraft* _screenCraft) {
    id = _id;
    index_ = _index;
    type = _type;
    change_image();
    screenCraft = _screenCraft;
    Rename();
}

// Named after the place it stands on, so scripts address a place's item ("Cell_head_3").
void Cell::Rename() {
    gameObject->name = "Cell_" + type + "_" + std::to_string(index_);
}

void Cell::change_image() {
    std::optional<std::string> path =
        id == kBox ? std::optional<std::string>(kBoxPicture) : ItemPicture(type, id);
    if (auto* area = GetComponent<platform::TouchArea>()) area->draggable = id != kBox;
    if (!path) return;
    if (auto* sprite = GetComponent<platform::SpriteRenderer>())
        sprite->sprite = platform::Resources::LoadSprite(*path);
}

void Cell::OnPointerDown() {
    GM = GameManager::instance;
    if (!GM || GM->localstate == "Dialog") return;
    if (id == kBox) {
        OpenBox();
        return;
    }
    Sound(kPickSlot);
    if (isMoved || GM->isTouch) return;
    transform().SetAsLastSibling();
    Lift(kDragLift);
    platform::Camera* camera = platform::Camera::Main();
    Vec3 at = transform().Position();
    distance = camera ? std::abs(at.z - camera->transform().Position().z) : 0;
    finger_ = GetEngine().input->pressing;
    Vec2 pointer = PointerWorld();
    delta_x = at.x - pointer.x;
    delta_y = at.y - pointer.y;
    isMoved = true;
    GM->isTouch = true;
}

// The pointer is read here, after the press was routed, so a press and release within one frame
// (a tap) ends at once. The drag keeps to the finger that started it, whatever other fingers do;
// one that is no longer held ends the drag too: a press queued without a finger (the QA
// driver's tap) is a tap.
void Cell::Update() {
    if (!isMoved) return;
    Vec2 pointer = PointerWorld();
    Vec3 at = transform().Position();
    transform().SetPosition({pointer.x + delta_x, pointer.y + delta_y, at.z});
    const platform::Pointer* finger = GetEngine().input->FindPointer(finger_);
    if (!finger || finger->released || !finger->held) Release();
}

// Closing the screen, or leaving the scene, in the middle of a drag: the cell goes home and the
// next drag may start. Nothing was changed by the drag yet.
void Cell::OnDisable() {
    if (!isMoved) return;
    StopDrag();
    transform().localPosition = Place(index_);
}

void Cell::OpenBox() {
    GM = GameManager::instance;
    id = GM->GetBoxId(type);
    change_image();
    if (ScreenCraft* screen = screenCraft.Get()) screen->OpenEffect(transform().Position());
    Sound(kOpenSlot);
}

void Cell::OpenBoxIn(std::vector<int>& codes) {
    Cell::OpenBox();
    codes[index_] = id;
    if (ScreenCraft* screen = screenCraft.Get()) screen->Check_All_Items();
}

void Cell::Back() {
    transform().localPosition = Place(index_);
    Sound(kPutSlot);
}

void Cell::ReleaseIn(std::vector<int>& codes, std::vector<Ref<Cell>>& cells, int kindId) {
    StopDrag();
    ScreenCraft* screen = screenCraft.Get();
    if (!screen) return;
    Vec3 here = transform().localPosition;
    if (Distance(here, Place(index_)) < kTapReach) {
        screen->OpenCraftDialog(id, type, false);
        transform().localPosition = Place(index_);
        return;
    }
    int target = DropTarget();
    if (target >= 0) {
        int c = codes[target];
        Cell* other = cells[target].Get();
        if (c == 0)
            MoveTo(target, codes, cells);
        else if (c != id || id == ScreenCraft::kTopLevel || !other)
            Back();
        else
            MergeInto(*other, codes, cells, kindId);
        return;
    }
    if (!TryBin(codes, cells)) Back();
}

// The first other place in reach, in place order; none when the cell is still nearer its own
// place than to that one, so a drop that stays by its own place never moves it.
int Cell::DropTarget() const {
    Vec3 here = transform().localPosition;
    for (int i = 0; i < ScreenCraft::kCells; ++i) {
        if (i == index_) continue;
        float reach = Distance(here, Place(i));
        if (reach >= kDropReach) continue;
        return Distance(here, Place(index_)) < reach ? -1 : i;
    }
    return -1;
}

void Cell::MoveTo(int target, std::vector<int>& codes, std::vector<Ref<Cell>>& cells) {
    codes[target] = id;
    codes[index_] = 0;
    cells[target] = this;
    cells[index_].Reset();
    index_ = target;
    Rename();
    transform().localPosition = Place(target);
    Sound(kPutSlot);
}

void Cell::MergeInto(Cell& target, std::vector<int>& codes, std::vector<Ref<Cell>>& cells,
                     int kindId) {
    ScreenCraft* screen = screenCraft.Get();
    Sound(kMergeSlot);
    screen->OpenEffect(transform().Position());
    target.id += 1;
    target.change_image();
    codes[target.index_] += 1;
    codes[index_] = 0;
    cells[index_].Reset();
    if (kindId < id + 2) screen->OpenCraftDialog(id + 1, type, true);
    screen->Check_All_Items();
    GetEngine().Destroy(gameObject);
}

// The best item of a grid always stays: only a lesser item goes, and never the last one.
bool Cell::TryBin(std::vector<int>& codes, std::vector<Ref<Cell>>& cells) {
    if (!NearBin()) return false;
    int count = 0;
    int highest = 0;
    for (int code : codes) {
        if (code != 0) ++count;
        highest = std::max(highest, code);
    }
    if (count <= 1 || id >= highest) return false;
    codes[index_] = 0;
    cells[index_].Reset();
    if (ScreenCraft* screen = screenCraft.Get()) screen->Check_All_Items();
    GetEngine().Destroy(gameObject);
    Sound(kBinSlot);
    return true;
}

bool Cell::NearBin() const {
    platform::GameObject* bin = platform::GameObject::Find("Trash");
    return bin && Distance(transform().Position(), bin->transform.Position()) < kBinReach;
}

Vec3 Cell::Place(int index) const {
    ScreenCraft* screen = screenCraft.Get();
    if (!screen || index < 0 || index >= static_cast<int>(screen->cellPositionsArr.size()))
        return transform().localPosition;
    return screen->cellPositionsArr[index];
}

void Cell::Lift(int orders) {
    if (auto* sprite = GetComponent<platform::SpriteRenderer>()) sprite->sortingOrder += orders;
}

void Cell::StopDrag() {
    if (isMoved) Lift(-kDragLift);
    isMoved = false;
    if (GM) GM->isTouch = false;
}

Vec2 Cell::PointerWorld() const {
    platform::Camera* camera = platform::Camera::Main();
    const platform::Pointer* finger = GetEngine().input->FindPointer(finger_);
    if (!finger) return transform().Position().xy() - Vec2{delta_x, delta_y};
    Vec2 screen = finger->position;
    return camera ? camera->ScreenToWorld(screen) : screen;
}

void Cell::Sound(int slot) const {
    if (GM && SoundManager::instance) SoundManager::instance->PlaySound(slot);
}
