/*
 * Runs the crafting grids on two parallel tables per kind: the codes, which are the data, and the
 * cells, the objects that stand for them at the same index. Init and Restore load the codes from
 * the game state and build the cells, and Close or OnDestroy copies the codes back.
 * Check_All_Items follows each load, page turn and sort, and derives new bests, markers and the
 * tutorial hand from the tables. Init must run first, because most of the work uses GM unchecked.
 */
#include "crafting/ScreenCraft.h"

#include <algorithm>
#include <sstream>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "crafting/Cell.h"
#include "crafting/ItemDialod.h"
#include "fighters/PlayerAnimator.h"
#include "fighters/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

namespace {

// Codes of a place: -1 is an unopened box, 0 is empty, and 1 to kTopLevel is an item of that
// level.
constexpr int kBox = -1;
constexpr int kSortSlot = 41;
constexpr int kNewItemSlot = 37;
constexpr float kPopTime = 0.3f;
constexpr float kOpenPop = 0.7f;
constexpr float kSortPop = 0.8f;
constexpr float kPairLeg = 0.7f;
constexpr float kTapLeg = 0.2f;
constexpr Vec3 kTapGesture{30, -30, 0};
constexpr int kTutorialEnd = 4;  // every kind ID at this or above: the tutorial is over
constexpr int kLastTutorialId = 3;

struct Page {
    const char* type;
    const char* title;
    const char* titleRu;
    const char* head;
    const char* body;
    const char* weapon;
};
constexpr Page kPages[] = {
    {"head", "Headdress", "Головной убор", "UI/BtnHeadOn", "UI/BtnBodyOff", "UI/BtnWeaponOff"},
    {"body", "Body Armor", "Броня", "UI/BtnHeadOff", "UI/BtnBodyOn", "UI/BtnWeaponOff"},
    {"weapon", "Melee Weapon", "Оружие", "UI/BtnHeadOff", "UI/BtnBodyOff", "UI/BtnWeaponOn"},
};

void SetSprite(const Ref<platform::Image>& image, const char* path) {
    if (platform::Image* i = image.Get()) i->sprite = platform::Resources::LoadSprite(path);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ScreenCraft::Init() {
    GM = GameManager::instance;
    platform::Time::SetTimeScale(1);
    if (PlayerController* figure = player.Get()) {
        if (auto* animator = figure->GetComponent<PlayerAnimator>()) {
            animator->Init();
            animator->Legs_Stop();
            animator->PlayAnimation(PlayerController::State::DemoIdle);
        }
    }
    cellPositionsArr.clear();
    if (GameObject* places = grid.Get())
        for (int i = 0; i < kCells && i < places->transform.ChildCount(); ++i)
            cellPositionsArr.push_back(places->transform.GetChild(i)->localPosition);
    // Places without a child in the grid get a default position, because InitCells indexes up to
    // kCells entries unchecked.
    cellPositionsArr.resize(kCells);
    // Closed before Init_All, which may open the dialog for a new best; the other way round that
    // dialog would vanish at once.
    if (ItemDialod* dialog = ItemDialod_.Get()) dialog->Close();
    Init_All();
    Change_Skin();
}

// Replaces the working copies with the game state's grids, so work on the screen must have gone
// through WriteBack first or it is lost.
void ScreenCraft::Init_All() {
    headArr.assign(kCells, {});
    bodyArr.assign(kCells, {});
    weaponArr.assign(kCells, {});
    id_headArr = GM->headArr;
    id_bodyArr = GM->bodyArr;
    id_weaponArr = GM->weaponArr;
    InitCells(id_headArr, headArr, headField.Get(), "head");
    InitCells(id_bodyArr, bodyArr, bodyField.Get(), "body");
    InitCells(id_weaponArr, weaponArr, weaponField.Get(), "weapon");
    Check_All_Items();
}

// Builds a cell for each occupied place; an empty one keeps an empty reference, so index i means
// the same place in codes, cells and cellPositionsArr. Each recipe has to carry a Cell component,
// as the result is used unchecked.
void ScreenCraft::InitCells(const std::vector<int>& codes, std::vector<Ref<Cell>>& cells,
                            GameObject* parent, const std::string& _type) {
    const platform::Template& recipe = _type == "head"   ? cellHead
                                       : _type == "body" ? cellBody
                                                         : cellWeapon;
    if (!recipe || !parent) return;
    for (int i = 0; i < kCells && i < static_cast<int>(codes.size()); ++i) {
        cells[i].Reset();
        if (codes[i] == 0) continue;
        GameObject* copy = GetEngine().Instantiate(recipe, parent);
        auto* cell = copy->GetComponent<Cell>();
        cell->Init(i, codes[i], _type, this);
        copy->transform.localPosition = cellPositionsArr[i];
        cells[i] = cell;
    }
}

// Also turns the page while the screen is open; the working copies stay as they are. The type is
// set before Check_All_Items, which chooses the hand's page by it, and so is "Normal", because a
// new best found there changes the state to "Dialog".
void ScreenCraft::Open(const std::string& _type) {
    if (_type == type) return;
    if (SoundManager::instance) SoundManager::instance->Click();
    type = _type;
    GM->isTouch = false;
    Pop(kOpenPop);
    GM->localstate = "Normal";
    ShowPage(_type);
    Check_All_Items();
    gameObject->SetActive(true);
}

void ScreenCraft::ShowPage(const std::string& _type) {
    for (const Page& page : kPages) {
        if (_type != page.type) continue;
        if (platform::Text* title = nameTxt.Get())
            title->text = InGameLanguage({page.titleRu, page.title});
        SetActive(headField, _type == "head");
        SetActive(bodyField, _type == "body");
        SetActive(weaponField, _type == "weapon");
        SetSprite(btnHeadImg, page.head);
        SetSprite(btnArmorImg, page.body);
        SetSprite(btnWeaponImg, page.weapon);
    }
}

void ScreenCraft::Close() {
    Check_All_Items();
    WriteBack();
    // Cleared only after the write-back: an empty type marks the screen as closed, and OnDestroy
    // then copies nothing.
    type.clear();
    gameObject->SetActive(false);
}

void ScreenCraft::WriteBack() {
    GM->headArr = id_headArr;
    GM->bodyArr = id_bodyArr;
    GM->weaponArr = id_weaponArr;
}

// A scene change while the screen is open ends it without Close: the work on it is kept, as a
// close would keep it, and a drag under way has not changed the copies yet.
void ScreenCraft::OnDestroy() {
    // The comparison keeps the copies out of a game state that has been replaced since Init; GM is
    // not dereferenced then.
    if (!type.empty() && GM == GameManager::instance && GM) WriteBack();
}

// The checks only switch things on, so the hand and all markers are switched off first, including
// indicCommon, which the three kinds share.
void ScreenCraft::Check_All_Items() {
    isHand = false;
    SetActive(hand, false);
    SetActive(indicHead, false);
    SetActive(indicBody, false);
    SetActive(indicWeapon, false);
    SetActive(indicCommon, false);
    Check_Max_ID(id_headArr, GM->headID, "head");
    Check_Max_ID(id_bodyArr, GM->bodyID, "body");
    Check_Max_ID(id_weaponArr, GM->weaponID, "weapon");
    Check_Doubles_Cells(headArr, indicHead.Get(), false);
    Check_Doubles_Cells(bodyArr, indicBody.Get(), false);
    Check_Doubles_Cells(weaponArr, indicWeapon.Get(), false);
    Check_Boxes(id_headArr, indicHead.Get());
    Check_Boxes(id_bodyArr, indicBody.Get());
    Check_Boxes(id_weaponArr, indicWeapon.Get());
    if (!type.empty()) {
        // Read after Check_Max_ID, so a new best counts at once: a first item of level 1 lifts the
        // ID from 1 to 2, and the hand turns from the first box to a pair.
        int k = KindId(type);
        if (k == 1)
            Check_First_Box(Cells(type), k);
        else if (k <= kLastTutorialId)
            Check_Doubles_Cells(Cells(type), nullptr, true);
    }
    Change_Skin();
}

// Raises the kind ID to one above the highest level in the grid. With an ID of 4 and a best code
// of 5, b becomes 6, the dialog shows level 5 and the ID is set to 6. A box yields 0 and an empty
// place 1, so neither lifts an ID of 1 or more. item_id refers into the game state, so the rise
// does not wait for WriteBack.
void ScreenCraft::Check_Max_ID(const std::vector<int>& arr, int& item_id,
                               const std::string& _type) {
    int b = item_id;
    for (int code : arr) b = std::max(b, code + 1);
    if (b <= item_id) return;
    if (PlayerController* figure = player.Get()) {
        figure->Dance();
        figure->Change_Skin();
    }
    OpenCraftDialog(b - 1, _type, true);
    item_id = b;
}

// Stops at the first two items of equal level, as one pair is enough for a marker or the hand.
// Boxes are left out, or two of them would pass for a pair.
void ScreenCraft::Check_Doubles_Cells(const std::vector<Ref<Cell>>& arr, GameObject* indic,
                                      bool isTutor) {
    auto item = [&arr](int i) -> Cell* {
        Cell* c = i < static_cast<int>(arr.size()) ? arr[i].Get() : nullptr;
        return c && c->id != kBox ? c : nullptr;
    };
    for (int j = 0; j < kCells; ++j) {
        Cell* a = item(j);
        if (!a) continue;
        // Starting at 1 misses nothing: a pair with place 0 is already found while j is 0.
        for (int k = 1; k < kCells; ++k) {
            Cell* b = k == j ? nullptr : item(k);
            if (!b || b->id != a->id) continue;
            if (isTutor) {
                StartTutorialHAnd(a->transform().localPosition, b->transform().localPosition,
                                  kPairLeg);
            } else {
                if (indic) indic->SetActive(true);
                SetActive(indicCommon, true);
            }
            return;
        }
    }
}

void ScreenCraft::Check_Boxes(const std::vector<int>& arr, GameObject* indic) {
    if (std::find(arr.begin(), arr.end(), kBox) == arr.end()) return;
    SetActive(indicCommon, true);
    if (indic) indic->SetActive(true);
}

// Looks at place 0 only; with anything but a box there, no hand appears.
void ScreenCraft::Check_First_Box(const std::vector<Ref<Cell>>& arr, int /*item_id*/) {
    Cell* first = arr.empty() ? nullptr : arr[0].Get();
    if (!first || first->id != kBox) return;
    Vec3 at = first->transform().localPosition;
    StartTutorialHAnd(at, at + kTapGesture, kTapLeg);
}

void ScreenCraft::StartTutorialHAnd(Vec3 p1, Vec3 p2, float _time) {
    if (GM->headID >= kTutorialEnd && GM->bodyID >= kTutorialEnd && GM->weaponID >= kTutorialEnd)
        return;
    isHand = true;
    GameObject* pointer = hand.Get();
    if (!pointer) return;
    pointer->SetActive(true);
    pos_1_x = p1.x, pos_1_y = p1.y, pos_1_z = p1.z;
    pos_2_x = p2.x, pos_2_y = p2.y, pos_2_z = p2.z;
    handTime = _time;
    pointer->transform.SetAsLastSibling();
    ChangeHandDirection();
}

// Plays one round trip and starts itself again when the second leg ends: for a pair, 0.7 out and
// 0.7 back. Clearing isHand ends the loop at the next round, and Kill stops a running loop from
// competing with one just started.
void ScreenCraft::ChangeHandDirection() {
    GameObject* pointer = hand.Get();
    if (!isHand || !pointer) return;
    platform::Tweens::Kill(pointer);
    platform::Tweens::LocalMove(pointer, {pos_2_x, pos_2_y, pos_2_z}, handTime);
    platform::Tweens::LocalMove(pointer, {pos_1_x, pos_1_y, pos_1_z}, handTime)
        .SetDelay(handTime)
        .OnComplete([this] { ChangeHandDirection(); });
}

void ScreenCraft::Sort(const std::string& _type) {
    float now = platform::Time::time();
    if (now < sortDelay) return;
    sortDelay = now + kSortPause;
    Sound(kSortSlot);
    std::string kind = _type == "head" || _type == "body" ? _type : "weapon";
    std::vector<int> sorted = Sorted(Codes(kind));
    DestroyCells(Cells(kind));
    Codes(kind) = sorted;
    GameObject* field = kind == "head"   ? headField.Get()
                        : kind == "body" ? bodyField.Get()
                                         : weaponField.Get();
    InitCells(Codes(kind), Cells(kind), field, kind);
    Check_All_Items();
    Pop(kSortPop);
}

// Merges until no two items below kTopLevel are equal, then packs the rest: levels downwards,
// boxes, empty places. For example {1, 1, 2, 0, -1} becomes {0, 2, 2, 0, -1}, then {0, 0, 3, 0,
// -1}, and comes out as {3, -1, 0, 0, 0}.
std::vector<int> ScreenCraft::Sorted(std::vector<int> codes) {
    auto pairOf = [&codes](int i) {
        for (int j = 0; j < static_cast<int>(codes.size()); ++j)
            if (j != i && codes[j] == codes[i]) return j;
        return -1;
    };
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        if (codes[i] < 1 || codes[i] >= kTopLevel) continue;
        int j = pairOf(i);
        if (j < 0) continue;
        codes[i] = 0;
        codes[j] += 1;
        // Starts over from place 0, since the raised item may now match one already passed; every
        // merge removes an item, so this ends.
        i = -1;
    }
    std::vector<int> compact;
    for (int level = kTopLevel; level >= 1; --level)
        std::copy_if(codes.begin(), codes.end(), std::back_inserter(compact),
                     [level](int code) { return code == level; });
    std::copy_if(codes.begin(), codes.end(), std::back_inserter(compact),
                 [](int code) { return code == kBox; });
    // Places freed by merging come back as empty ones at the end, so the grid keeps its size.
    compact.resize(codes.size(), 0);
    return compact;
}

// The cells are destroyed first because Init_All drops the references to them, which would leave
// the old objects in the scene.
void ScreenCraft::Restore() {
    DestroyCells(headArr);
    DestroyCells(bodyArr);
    DestroyCells(weaponArr);
    Init_All();
}

void ScreenCraft::DestroyCells(std::vector<Ref<Cell>>& cells) {
    for (Ref<Cell>& cell : cells) {
        if (Cell* c = cell.Get()) GetEngine().Destroy(c->gameObject);
        cell.Reset();
    }
}

void ScreenCraft::OpenCraftDialog(int id, const std::string& _type, bool isNew) {
    GM->localstate = "Dialog";
    if (isNew) Sound(kNewItemSlot);
    ItemDialod* dialog = ItemDialod_.Get();
    if (!dialog) return;
    dialog->Open(id, _type, isNew);
    dialog->transform().SetAsLastSibling();
}

void ScreenCraft::OpenEffect(Vec3 pos) {
    if (platform::ParticleEffect* fx = openFx.Get()) {
        fx->MoveTo(pos);
        fx->Play();
    }
}

void ScreenCraft::Change_Skin() {
    if (PlayerController* figure = player.Get()) figure->Change_Skin();
}

std::string ScreenCraft::Describe() const {
    std::ostringstream s;
    s << "type=" << (type.empty() ? "closed" : type) << " hand=" << std::boolalpha << isHand;
    return s.str();
}

// Any kind but "head" or "body" means the weapon grid, here and in the two lookups below.
std::vector<int>& ScreenCraft::Codes(const std::string& _type) {
    return _type == "head" ? id_headArr : _type == "body" ? id_bodyArr : id_weaponArr;
}

std::vector<Ref<Cell>>& ScreenCraft::Cells(const std::string& _type) {
    return _type == "head" ? headArr : _type == "body" ? bodyArr : weaponArr;
}

int ScreenCraft::KindId(const std::string& _type) const {
    return _type == "head" ? GM->headID : _type == "body" ? GM->bodyID : GM->weaponID;
}

// The panel pops: set small at once, then back to full size with a little overshoot.
void ScreenCraft::Pop(float from) {
    GameObject* panel = trans.Get();
    if (!panel) return;
    platform::Tweens::Kill(panel);
    panel->transform.localScale = {from, from, 1};
    platform::Tweens::Scale(panel, {1, 1, 1}, kPopTime).SetEase(platform::Ease::OutBack);
}

void ScreenCraft::Sound(int slot) const {
    if (SoundManager::instance) SoundManager::instance->PlaySound(slot);
}
