/*
 * Checks the back-to-front order in which renderers are drawn and which of them are left out. The
 * tests build small scenes in an Engine, ask Renderer::DrawOrder for the result and compare object
 * names. Sorting goes by layer rank, then by order within the layer, then by creation, and a
 * SortingGroup makes its subtree take one place in that sequence. The layer list is shared by the
 * whole process, so tests that change it hold a TestLayers, which resets it on leaving.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Resources.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/SpriteRenderer.h"

namespace platform {
namespace {

// Content's layers for the duration of a test; later tests see the plain Default list again.
struct TestLayers {
    // Default is not listed but still takes rank 0, so Back is 1, Layer_0 is 2 and Layer_1 is 3.
    TestLayers() { SortingLayers::Set({"Back", "Layer_0", "Layer_1"}); }
    ~TestLayers() { SortingLayers::Set({}); }
};

// Names come out back to front, so the last one is drawn on top.
std::vector<std::string> DrawnNames(const Engine& engine) {
    std::vector<std::string> names;
    for (Renderer* r : Renderer::DrawOrder(engine)) names.push_back(r->gameObject->name);
    return names;
}

class SpriteRenderTest : public ::testing::Test {
protected:
    // The sprite is set because a renderer without one is not drawn. Calls made earlier create
    // earlier objects, which matters when layer and order tie.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order,
                        GameObject* parent = nullptr) {
        auto* r = engine.CreateObject(name, parent)->AddComponent<SpriteRenderer>();
        r->sprite = Resources::LoadSprite("sprites/" + name);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    // The group's own object has no renderer, so its name never shows up in the expected orders;
    // only its children do.
    SortingGroup* Group(const std::string& name, const std::string& layer, int order) {
        auto* g = engine.CreateObject(name)->AddComponent<SortingGroup>();
        g->sortingLayerName = layer;
        g->sortingOrder = order;
        return g;
    }

    std::vector<std::string> Order() { return DrawnNames(engine); }

    // Declared before the engine so that it is destroyed after it, and the layers stay in place
    // for as long as the scene exists.
    TestLayers layers;
    Engine engine;
};

TEST(SortingLayers, RanksFollowContentOrderWithDefaultBackmost) {
    // The loop below replaces the shared list for each case; this object's destructor puts the
    // plain one back at the end.
    TestLayers restore;
    struct Case {
        std::vector<std::string> layers;
        std::string name;
        int rank;
    };
    // Default is moved to the front wherever it is listed: Back, Default, Front gives Default 0,
    // Back 1, Front 2. A repeated name takes one rank, so Back, Back, Front also puts Front at 2.
    // An unknown name gets 0, the rank of Default.
    const Case cases[] = {
        {{"Back", "Layer_0"}, "Default", 0},          {{"Back", "Layer_0"}, "Back", 1},
        {{"Back", "Layer_0"}, "Layer_0", 2},          {{"Back", "Layer_0"}, "Layer_9", 0},
        {{"Back", "Default", "Front"}, "Default", 0}, {{"Back", "Default", "Front"}, "Front", 2},
        {{"Back", "Back", "Front"}, "Front", 2},      {{}, "Anything", 0},
    };
    for (const Case& c : cases) {
        SortingLayers::Set(c.layers);
        EXPECT_EQ(SortingLayers::Rank(c.name), c.rank) << c.name;
        EXPECT_EQ(SortingLayers::Names().front(), "Default");
    }
}

TEST(SpriteDrawOrder, LayerThenOrderThenCreation) {
    TestLayers layers;
    struct Piece {
        const char* name;
        const char* layer;
        int order;
    };
    struct Case {
        const char* what;
        std::vector<Piece> pieces;  // in creation order
        std::vector<std::string> backToFront;
    };
    // In the last case Missing ranks as Default, so b with order 1 lands after c with order 0, yet
    // still behind a, whose layer Back ranks higher.
    const Case cases[] = {
        {"layer beats order",
         {{"a", "Layer_1", 0}, {"b", "Default", 100}, {"c", "Layer_0", 5}},
         {"b", "c", "a"}},
        {"order within a layer, ties by creation",
         {{"a", "Layer_0", 3}, {"b", "Layer_0", -1}, {"c", "Layer_0", 3}},
         {"b", "a", "c"}},
        {"unknown layer sorts as Default",
         {{"a", "Back", 0}, {"b", "Missing", 1}, {"c", "Default", 0}},
         {"c", "b", "a"}},
    };
    for (const Case& c : cases) {
        Engine engine;
        for (const Piece& p : c.pieces) {
            auto* r = engine.CreateObject(p.name)->AddComponent<SpriteRenderer>();
            r->sprite = Resources::LoadSprite("sprites/piece");
            r->sortingLayerName = p.layer;
            r->sortingOrder = p.order;
        }
        EXPECT_EQ(DrawnNames(engine), c.backToFront) << c.what;
    }
}

TEST_F(SpriteRenderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
    Add("z", "Layer_0", 999);
    SortingGroup* group = Group("hero", "Layer_1", 0);
    Add("x", "Layer_1", -5);
    // Inside the group the children keep their own relative order, whatever the outside holds.
    Add("body", "Layer_0", 50, group->gameObject);
    Add("shadow", "Default", 10, group->gameObject);
    Add("y", "Layer_1", 5);
    // Outside, the group counts as Layer_1 order 0, between x at -5 and y at 5. Inside, shadow on
    // Default goes behind body on Layer_0.
    EXPECT_EQ(Order(), (std::vector<std::string>{"z", "x", "shadow", "body", "y"}));

    group->sortingLayerName = "Layer_0";
    EXPECT_EQ(Order(), (std::vector<std::string>{"shadow", "body", "z", "x", "y"}));

    // The group goes back to Layer_1 before it is disabled. A group that still worked would then
    // give z first, so the expected order below can only come from the children sorting by their
    // own layers.
    group->sortingLayerName = "Layer_1";
    group->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shadow", "body", "z", "x", "y"}))
        << "a disabled group no longer groups";
    group->SetEnabled(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"z", "x", "shadow", "body", "y"}));
}

TEST_F(SpriteRenderTest, NestedGroupsSortInsideTheirOuterGroup) {
    SortingGroup* outer = Group("outer", "Layer_0", 0);
    Add("after", "Layer_0", 1);
    SortingGroup* inner = Group("inner", "Default", 5);
    // The inner group is created at the root and moved afterwards, so grouping has to follow the
    // current parent.
    inner->transform().SetParent(&outer->transform());
    Add("innerSprite", "Layer_1", 0, inner->gameObject);
    Add("outerSprite", "Default", 1, outer->gameObject);
    // Alone, innerSprite on Layer_1 would be drawn over after on Layer_0. Its outer group holds it
    // at Layer_0 order 0, which is behind order 1.
    EXPECT_EQ(Order(), (std::vector<std::string>{"outerSprite", "innerSprite", "after"}));
}

// Each object but the first is hidden for one reason of its own, so a name that turns up in the
// result points to the rule that broke.
TEST_F(SpriteRenderTest, OnlyVisibleRenderersAreDrawn) {
    Add("shown", "Default", 0);
    Add("noSprite", "Default", 0)->sprite = nullptr;
    Add("disabled", "Default", 0)->SetEnabled(false);
    Add("inactive", "Default", 0)->gameObject->SetActive(false);
    GameObject* parent = engine.CreateObject("parent");
    Add("underInactive", "Default", 0, parent);
    parent->SetActive(false);
    auto* destroyed = Add("destroyed", "Default", 0);
    engine.Destroy(destroyed->gameObject);
    // A step runs after Destroy so that the removal has taken effect before the order is read.
    engine.Step(1.0f / 60);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

TEST_F(SpriteRenderTest, ParticleEffectsSortWithSpritesWhileAlive) {
    Add("back", "Back", 0);
    auto* fx = engine.CreateObject("fx")->AddComponent<ParticleEffect>();
    fx->sortingLayerName = "Layer_0";
    fx->duration = 0.5f;
    fx->emission.lifetime = 0.5f;
    Add("front", "Layer_1", 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "fx", "front"}));
    // Emission lasts 0.5 s and a particle lives up to 0.5 s more, so the effect is over after
    // about 60 frames; 70 leaves a margin.
    for (int i = 0; i < 70; ++i) engine.Step(1.0f / 60);
    EXPECT_EQ(Order(), (std::vector<std::string>{"back", "front"}));
}

}  // namespace
}  // namespace platform
