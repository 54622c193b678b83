#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"

namespace platform {
class Image;
class ParticleEffect;
class Text;
}  // namespace platform
class Cell;
class GameManager;
class ItemDialod;
class PlayerController;

// The crafting screen of the home base: three pages of 20 cells built from the game state's
// grids, worked on in copies that are written back when the screen closes. It watches for a new
// best item (the kind IDs only ever rise and dress the hero at once), lights markers where a box
// waits or a pair can merge, shows a pointing hand to new players and sorts a page on request.
class ScreenCraft : public platform::Component {
public:
    static constexpr int kCells = 20;
    static constexpr int kTopLevel = 20;  // never merges
    static constexpr float kSortPause = 0.5f;

    GameManager* GM = nullptr;
    platform::Ref<PlayerController> player;  // the home hero figure, set by the home builder
    std::string type;                        // "head", "body", "weapon"; "" while closed

    platform::Ref<platform::GameObject> headField, bodyField, weaponField;
    platform::Ref<platform::Text> nameTxt;
    platform::Ref<platform::GameObject> grid;  // its first 20 children mark the places
    std::vector<platform::Vec3> cellPositionsArr;
    std::vector<platform::Ref<Cell>> headArr, bodyArr, weaponArr;
    std::vector<int> id_headArr, id_bodyArr, id_weaponArr;
    platform::Template cellHead, cellBody, cellWeapon;
    platform::Ref<platform::GameObject> indicHead, indicBody, indicWeapon;
    // On the home screen; the home builder may set it, the screen works without one.
    platform::Ref<platform::GameObject> indicCommon;
    platform::Ref<ItemDialod> ItemDialod_;
    platform::Ref<platform::GameObject> trans;
    platform::Ref<platform::ParticleEffect> openFx;
    platform::Ref<platform::GameObject> hand;
    bool isHand = false;
    float pos_1_x = 0, pos_1_y = 0, pos_1_z = 0;
    float pos_2_x = 0, pos_2_y = 0, pos_2_z = 0;
    float handTime = 0;
    platform::Ref<platform::Image> btnHeadImg, btnArmorImg, btnWeaponImg;

    void Init();                          // once, from SceneHome's Start
    void Open(const std::string& _type);  // the "craft" state opens it with "head"
    void Close();                         // writes the working copies back; CloseCraft then saves
    void Restore();                       // the safe calls it after adding items
    void Sort(const std::string& _type);
    // Copies the working arrays into the game state (Close does it; so does the safe before it
    // stores items while the screen is open, so that nothing done on the screen is lost).
    void WriteBack();

    void Init_All();
    void InitCells(const std::vector<int>& codes, std::vector<platform::Ref<Cell>>& cells,
                   platform::GameObject* parent, const std::string& _type);
    void Check_All_Items();
    void Check_Max_ID(const std::vector<int>& arr, int& item_id, const std::string& _type);
    void Check_Doubles_Cells(const std::vector<platform::Ref<Cell>>& arr,
                             platform::GameObject* indic, bool isTutor);
    void Check_Boxes(const std::vector<int>& arr, platform::GameObject* indic);
    void Check_First_Box(const std::vector<platform::Ref<Cell>>& arr, int item_id);
    void OpenCraftDialog(int id, const std::string& _type, bool isNew);
    void OpenEffect(platform::Vec3 pos);
    void StartTutorialHAnd(platform::Vec3 p1, platform::Vec3 p2, float _time);
    void ChangeHandDirection();
    void Change_Skin();

    void OnDestroy() override;
    std::string Describe() const override;

    // The merge-and-compact rule of Sort on one grid's codes.
    static std::vector<int> Sorted(std::vector<int> codes);

private:
    std::vector<int>& Codes(const std::string& _type);
    std::vector<platform::Ref<Cell>>& Cells(const std::string& _type);
    int KindId(const std::string& _type) const;
    void ShowPage(const std::string& _type);
    void DestroyCells(std::vector<platform::Ref<Cell>>& cells);
    void Pop(float from);
    void Sound(int slot) const;
    float sortDelay = 0;
};
