/*
 * Builds small scenes in an Engine, draws them on software surfaces and checks the result by
 * probing single pixels or by the mean difference between two pictures. The Render helper starts
 * with a fresh screen on each call, so its picture owes nothing to earlier frames. Tests of
 * copies, fades and skipped frames keep one renderer over many frames and hold its picture against
 * such a fresh one. Canvas and world points have y pointing up and are converted to screen pixels,
 * where y points down, before a probe.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlPixels.h"
#include "platform/sdl/SdlRenderer.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr Rgb kRed{220, 30, 30}, kGreen{30, 200, 60}, kBlue{40, 60, 230}, kBlack{0, 0, 0};

// The alpha is fixed at 1, so images from AddImage start opaque; a test that wants one see-through
// sets color.a afterwards.
Color ToColor(Rgb c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1};
}

Image* AddImage(Engine& e, GameObject* parent, Vec2 at, Vec2 size, Rgb color) {
    GameObject* go = e.CreateObject("image", parent);
    go->transform.localPosition = {at.x, at.y, 0};
    auto* image = go->AddComponent<Image>();
    image->size = size;
    image->color = ToColor(color);
    return image;
}

GameObject* AddCanvas(Engine& e) {
    GameObject* canvas = e.CreateObject("canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

// The screen and all it has cached last for this one call. Two calls on an unchanged engine
// therefore both draw a first frame, which makes the result a reference for renderers that have
// been running for a while.
sdl::RgbaImage Render(Engine& e, int w, int h) {
    sdl::SdlOffscreen screen(w, h);
    EXPECT_TRUE(screen.Ok());
    screen.Render(e);
    return screen.Pixels();
}

}  // namespace

TEST(SdlRenderer, CanvasesScaleFromTheReferenceAndLetterboxOtherShapes) {
    Engine e;
    GameObject* canvas = AddCanvas(e);
    // Fills the whole reference area, so black inside it would mean a wrong scale or offset, and
    // red in a bar would mean the picture spilled out.
    AddImage(e, canvas, {0, 0}, Canvas::kReferenceSize, kRed);
    const Vec2 markA{-700, 300}, markB{600, -350};
    AddImage(e, canvas, markA, {80, 80}, kGreen);
    AddImage(e, canvas, markB, {80, 80}, kBlue);
    // At 1024x768 a 16:9 area is 576 high, which leaves about 96 pixels above and below. At
    // 1600x600 it is about 1067 wide, which leaves about 267 on either side. The bar points lie
    // well inside these strips.
    struct Case {
        int w, h;
        std::vector<Vec2> bars;  // screen points that must show the clear colour
    } cases[] = {
        {1280, 720, {}},
        {1024, 768, {{512, 40}, {512, 730}, {5, 5}}},  // bars above and below
        {1600, 600, {{60, 300}, {1540, 300}}},         // bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Vec2 screen{float(c.w), float(c.h)};
        sdl::RgbaImage image = Render(e, c.w, c.h);
        for (Vec2 p : c.bars)
            EXPECT_TRUE(Near(PixelAt(image, p.x, p.y), kBlack)) << p.x << "," << p.y;
        Vec2 centre = Canvas::CanvasToScreen({0, 0}, screen);
        EXPECT_TRUE(Near(PixelAt(image, centre.x, centre.y), kRed));
        Vec2 a = Canvas::CanvasToScreen(markA, screen), b = Canvas::CanvasToScreen(markB, screen);
        EXPECT_TRUE(Near(PixelAt(image, a.x, a.y), kGreen)) << Show(PixelAt(image, a.x, a.y));
        EXPECT_TRUE(Near(PixelAt(image, b.x, b.y), kBlue)) << Show(PixelAt(image, b.x, b.y));
        // Just outside a marker is the backdrop again, so its size scaled too.
        float edge = 40 * Canvas::Scale(screen) + 3;
        // A marker is 80 wide, so its edge is 40 reference units from the centre. At 1024 wide the
        // scale is about 0.53 and the probe sits about 24 pixels out; a marker left unscaled would
        // still be green there.
        EXPECT_TRUE(Near(PixelAt(image, a.x + edge, a.y), kRed));
    }
}

TEST(SdlRenderer, ImagesFillHorizontallyVerticallyAndRadially) {
    struct Probe {
        Vec2 at;  // canvas offset from the image's centre
        bool filled;
    };
    // The image spans -200 to 200 both ways. A horizontal fill of 0.25 ends at x = -100, so -160
    // is filled and -60 is not. The vertical fill grows from the bottom. Three quarters of the
    // radial fill leave only the top left open, and an amount of 0 must not leave even a sliver at
    // the left edge.
    struct Case {
        FillMethod method;
        float amount;
        std::vector<Probe> probes;
    } cases[] = {
        {FillMethod::Horizontal, 0.25f, {{{-160, 0}, true}, {{-60, 0}, false}, {{150, 0}, false}}},
        {FillMethod::Vertical, 0.5f, {{{0, -100}, true}, {{0, 100}, false}}},
        {FillMethod::Radial360,
         0.25f,  // clockwise from the top: the top-right quarter
         {{{100, 100}, true}, {{-100, 100}, false}, {{100, -100}, false}}},
        {FillMethod::Radial360, 0.75f, {{{-100, -100}, true}, {{-100, 100}, false}}},
        {FillMethod::Horizontal, 0.0f, {{{-180, 0}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " " + std::to_string(c.amount));
        Engine e;
        Image* image = AddImage(e, AddCanvas(e), {0, 0}, {400, 400}, kGreen);
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        // At this size one canvas unit is one pixel, so the probes test the fill without any
        // scaling.
        sdl::RgbaImage shot = Render(e, 1920, 1080);
        for (const Probe& p : c.probes) {
            Vec2 s = Canvas::CanvasToScreen(p.at, {1920, 1080});
            Rgb got = PixelAt(shot, s.x, s.y);
            EXPECT_TRUE(Near(got, p.filled ? kGreen : kBlack))
                << p.at.x << "," << p.at.y << " " << Show(got);
        }
    }
}

namespace {

// A camera showing 16x9 world units on a 1600x900 screen: 100 pixels a unit, origin centred.
struct World {
    Engine e;
    // The sprite is owned here and the renderer only points at it, so the World has to stay alive
    // for as long as its engine is drawn.
    std::unique_ptr<Sprite> sprite = StripeSprite({kRed, kBlue});  // red left half, blue right
    SpriteRenderer* renderer;
    World() {
        GameObject* cam = e.CreateObject("camera");
        cam->tag = "MainCamera";
        auto* camera = cam->AddComponent<Camera>();
        // Half the height of the view: 2 * 4.5 = 9 units over 900 pixels.
        camera->orthographicSize = 4.5f;
        camera->backgroundColor = ToColor({10, 10, 10});
        renderer = e.CreateObject("stripes")->AddComponent<SpriteRenderer>();
        renderer->sprite = sprite.get();
        // Red covers x -2 to 0 and blue 0 to 2, so one unit to either side of the origin is the
        // middle of a stripe, far from the blurred seam.
        renderer->drawSize = Vec2{4, 2};
    }
    Rgb At(const sdl::RgbaImage& image, Vec2 world) const {
        // Holds only for a 1600x900 picture and a camera left at the origin: world (1, 0) is pixel
        // (900, 450), and a higher y is a smaller row.
        return PixelAt(image, 800 + world.x * 100, 450 - world.y * 100);
    }
};

}  // namespace

TEST(SdlRenderer, SpritesTurnFlipScaleAndScrollTheirTexture) {
    ASSERT_NE(World().sprite, nullptr);
    struct Case {
        const char* what;
        std::function<void(SpriteRenderer&)> set;
        // Named after where the colours lie in the plain case. A change that swaps the sides swaps
        // these points, while the expected colours stay the same. A quarter turn runs
        // counterclockwise, which brings the red left end to the bottom.
        Vec2 left, right;  // world points that read kRed and kBlue
    } cases[] = {
        {"plain", [](SpriteRenderer&) {}, {-1, 0}, {1, 0}},
        {"flipped", [](SpriteRenderer& r) { r.flipX = true; }, {1, 0}, {-1, 0}},
        {"mirrored by scale",
         [](SpriteRenderer& r) {
             r.transform().localScale = {-1, 1, 1};
         },
         {1, 0},
         {-1, 0}},
        {"half a turn",
         [](SpriteRenderer& r) { r.transform().localRotation = 180; },
         {1, 0},
         {-1, 0}},
        {"quarter turn",
         [](SpriteRenderer& r) { r.transform().localRotation = 90; },
         {0, -1.5f},
         {0, 1.5f}},
        {"scrolled half",
         [](SpriteRenderer& r) {
             r.textureOffset = {0.5f, 0};
         },
         {1, 0},
         {-1, 0}},
        {"flipped and scrolled half",
         [](SpriteRenderer& r) {
             // The two cancel out: each alone swaps the halves, so together red is on the left
             // again.
             r.flipX = true;
             r.textureOffset = {0.5f, 0};
         },
         {-1, 0},
         {1, 0}},
        {"scrolled a quarter, wrapping both ways",
         [](SpriteRenderer& r) {
             // Whole turns drop out, leaving a quarter. At x = 1.5 the sprite is 0.875 across, and
             // 0.875 + 2.25 wraps to 0.125, which is red; at x = 0 it is 0.5 + 2.25, wrapped to
             // 0.75, which is blue.
             r.textureOffset = {2.25f, 0.3f};
         },
         {1.5f, 0.5f},
         {0, -0.5f}},
        {"moved and doubled",
         [](SpriteRenderer& r) {
             // Twice 4 units wide around x = 3 gives -1 to 7 with the seam at 3, so 0.5 is red and
             // 5.5 is blue.
             r.transform().localPosition = {3, 1, 0};
             r.transform().localScale = {2, 1, 1};
         },
         {0.5f, 1},
         {5.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new World for each case, so that no turn, flip or scroll carries over into the next.
        World w;
        c.set(*w.renderer);
        // The first frame draws directly, the second makes the copy, the third draws from it:
        // both ways must show the same picture.
        sdl::SdlOffscreen screen(1600, 900);
        std::vector<sdl::RgbaImage> shots;
        for (int frame = 0; frame < 3; ++frame) {
            screen.Render(w.e);
            shots.push_back(screen.Pixels());
        }
        for (const sdl::RgbaImage* shot : {&shots.front(), &shots.back()}) {
            EXPECT_TRUE(Near(w.At(*shot, c.left), kRed, 30)) << Show(w.At(*shot, c.left));
            EXPECT_TRUE(Near(w.At(*shot, c.right), kBlue, 30)) << Show(w.At(*shot, c.right));
        }
        // The two probes sit in the middle of flat colour. The mean over the whole picture also
        // catches a copy that is shifted or has wrong edges.
        EXPECT_LT(MeanDifference(shots.front(), shots.back()), 1.0);
    }
}

// The world shows the 16:9 view on any screen: a sprite wider than the view and the camera's
// colour stop at the bars, the view's edges land where the canvases' area has its edges, and a
// dim over the whole reference area leaves no column of the world undimmed.
TEST(SdlRenderer, TheWorldKeepsToTheCanvasAreaBetweenBlackBars) {
    World w;
    w.renderer->drawSize = Vec2{40, 2};  // far past the view on both sides
    w.renderer->transform().localPosition = {0, -1, 0};
    GameObject* canvas = AddCanvas(w.e);
    Image* dim = AddImage(w.e, canvas, {0, 0}, Canvas::kReferenceSize, kBlack);
    dim->color.a = 0.5f;
    // Half the height times 16:9 gives 8 world units, the distance from the centre to the side
    // edges of the view.
    const float halfWidth = 4.5f * 16 / 9;
    struct Case {
        int w, h;
        std::vector<Vec2> bars;
    } cases[] = {
        {1024, 768, {{512, 40}, {512, 730}, {5, 5}}},
        {1680, 720, {{40, 360}, {1640, 360}, {40, 700}}},
        {1278, 698, {{639, 0}, {639, 697}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Vec2 screen{float(c.w), float(c.h)};
        const Camera& camera = *Camera::Main(w.e);
        sdl::RgbaImage image = Render(w.e, c.w, c.h);
        for (Vec2 p : c.bars)
            EXPECT_TRUE(Near(PixelAt(image, p.x, p.y), kBlack)) << p.x << "," << p.y;
        Vec2 topLeft = Canvas::AreaOrigin(screen);
        // The dim lies over this pixel too, so the background's 10 reads about 5, which has to
        // fall within the tolerance.
        EXPECT_TRUE(Near(PixelAt(image, topLeft.x + 2, topLeft.y + 2), {10, 10, 10}))
            << "the camera's colour fills the area";
        // Taken 0.05 units inside the edge so that the probe lands on the sprite. At 1680x720 a
        // unit is 80 pixels, which makes this 4 pixels, within the 8 allowed below.
        Vec2 leftEdge = camera.WorldToScreen({-halfWidth + 0.05f, -1}, screen);
        Vec2 rightEdge = camera.WorldToScreen({halfWidth - 0.05f, -1}, screen);
        EXPECT_NEAR(leftEdge.x, topLeft.x, 8);
        // Half of kRed and half of kBlue, as black at alpha 0.5 leaves them.
        const Rgb dimRed{110, 15, 15}, dimBlue{20, 30, 115};
        EXPECT_TRUE(Near(PixelAt(image, leftEdge.x, leftEdge.y), dimRed, 30));
        EXPECT_TRUE(Near(PixelAt(image, rightEdge.x, rightEdge.y), dimBlue, 30));
        // This row runs through the sprite from edge to edge. Undimmed, red reads 220 and blue
        // 230, so a single column that the dim misses through rounding goes over 150.
        for (int x = 0; x < c.w; ++x) {
            Rgb p = PixelAt(image, x, leftEdge.y);
            ASSERT_TRUE(p.r < 150 && p.g < 150 && p.b < 150)
                << "undimmed column " << x << " " << Show(p);
        }
    }
}

TEST(SdlRenderer, DrawOrderPutsLaterLayersOnTopAndTintsWithAlpha) {
    World w;
    w.renderer->sortingOrder = 5;
    SpriteRenderer* cover = w.e.CreateObject("cover")->AddComponent<SpriteRenderer>();
    cover->sprite = w.sprite.get();
    cover->drawSize = Vec2{4, 2};
    cover->color = {0, 1, 0, 0.5f};  // half-clear green: over red, a muddy mix
    // The cover was created later, yet it must be hidden: the sorting order decides, not the order
    // of creation.
    sdl::RgbaImage below = Render(w.e, 1600, 900);
    EXPECT_TRUE(Near(w.At(below, {-1, 0}), kRed, 30)) << "order 5 draws over order 0";
    cover->sortingOrder = 9;
    sdl::RgbaImage above = Render(w.e, 1600, 900);
    Rgb mixed = w.At(above, {-1, 0});
    // The tint multiplies the picture: red 220, 30, 30 under green becomes 0, 30, 0. Half of that
    // plus half of the red beneath gives 110, 30, 15.
    EXPECT_TRUE(Near(mixed, {110, 30, 15}))
        << "half of red, half of red tinted green: " << Show(mixed);
    EXPECT_TRUE(Near(w.At(above, {0, 3}), {10, 10, 10})) << "camera background";
}

TEST(SdlRenderer, ParticleBurstsShowWhileAliveAndAreGoneAfter) {
    World w;
    // With the stripes gone only the particles and the dark background are left to count.
    w.renderer->sprite = nullptr;
    auto* effect = w.e.CreateObject("burst")->AddComponent<ParticleEffect>();
    effect->emission = {24, 0.6f, 4, 0.4f, {1, 1, 0, 1}};
    auto yellowPixels = [&] {
        sdl::RgbaImage shot = Render(w.e, 1600, 900);
        int count = 0;
        // Four bytes a pixel in the order red, green, blue, alpha. Yellow needs the first two high
        // and the third low, so the background's 10, 10, 10 never counts.
        for (size_t i = 0; i < shot.pixels.size(); i += 4)
            count += shot.pixels[i] > 120 && shot.pixels[i + 1] > 120 && shot.pixels[i + 2] < 60;
        return count;
    };
    for (int i = 0; i < 9; ++i) w.e.Step(1.0f / 60);  // 0.15 s in
    EXPECT_GT(yellowPixels(), 200);
    // One more second, 1.15 s in all, after which not a single yellow pixel may remain.
    for (int i = 0; i < 60; ++i) w.e.Step(1.0f / 60);
    EXPECT_EQ(yellowPixels(), 0);
}

// Pictured particles turn, shrink and fade on every frame; drawn from copies by a running renderer
// they look as a fresh one draws them as triangles, at every age, and with a tint.
TEST(SdlRenderer, TurningParticlesFromCopiesMatchTheTriangles) {
    auto stripes = StripeSprite({kRed, kBlue}, 16);
    ASSERT_NE(stripes, nullptr);
    for (Color tint : {Color::White(), Color{0.5f, 1, 0.25f, 0.8f}}) {
        SCOPED_TRACE(tint.r);
        World w;
        w.renderer->sprite = nullptr;
        auto* effect = w.e.CreateObject("burst")->AddComponent<ParticleEffect>();
        effect->emission = {16, 0.6f, 3, 1.2f, tint, stripes.get()};
        // Bursts keep coming during the 60 frames, so particles of different ages are on screen
        // together.
        effect->loop = true;
        effect->duration = 0.3f;
        sdl::SdlOffscreen screen(1600, 900);
        for (int frame = 0; frame < 60; ++frame) {
            w.e.Step(1.0f / 60);
            screen.Render(w.e);
            // Every frame is drawn, so the running renderer's cache sees them all, but only frames
            // 5, 11 and so on up to 59 are compared, ten in total.
            if (frame % 6 != 5) continue;
            SCOPED_TRACE(frame);
            // A whole frame's mean: a particle drawn at full alpha reads 0.2-0.5 by the end.
            EXPECT_LT(MeanDifference(screen.Pixels(), Render(w.e, 1600, 900)), 0.1);
        }
        // Without this check the pictures would also match if the cache were never used, and the
        // test would prove nothing.
        EXPECT_GT(screen.Frames().Copies().Made(), 0u) << "the particles came from copies";
    }
}

TEST(SdlRenderer, CanvasPicturesFromCopiesMatchTheDirectDrawAndKeepTheirFill) {
    auto stripes = StripeSprite({kRed, kBlue}, 64);
    ASSERT_NE(stripes, nullptr);
    // The image spans x -300 to 300. Half a fill ends at 0 and 0.3 at -120, and the black probe
    // sits 20 units further on. The red probe at -250 is inside all three fills.
    for (float fill : {1.0f, 0.5f, 0.3f}) {
        SCOPED_TRACE(fill);
        Engine e;
        Image* image = AddImage(e, AddCanvas(e), {0, 0}, {600, 300}, {255, 255, 255});
        image->sprite = stripes.get();
        image->fillMethod = FillMethod::Horizontal;
        image->fillAmount = fill;
        sdl::SdlOffscreen screen(1280, 720);  // two thirds of the reference: scaled
        std::vector<sdl::RgbaImage> shots;
        for (int frame = 0; frame < 3; ++frame) {
            screen.Render(e);
            shots.push_back(screen.Pixels());
        }
        EXPECT_LT(MeanDifference(shots.front(), shots.back()), 1.0);
        Vec2 left = Canvas::CanvasToScreen({-250, 0}, {1280, 720});
        Vec2 past = Canvas::CanvasToScreen({-300 + 600 * fill + 20, 0}, {1280, 720});
        EXPECT_TRUE(Near(PixelAt(shots.back(), left.x, left.y), kRed));
        // A full fill has no cut edge inside the image to probe.
        if (fill < 1) {
            EXPECT_TRUE(Near(PixelAt(shots.back(), past.x, past.y), kBlack));
        }
    }
}

// A scene change fades a picture over the whole screen in and out: it is drawn from one copy
// see-through, not copied anew at every alpha, and looks as drawn directly at every step.
TEST(SdlRenderer, AFadeComesFromOneCopyAndMatchesTheDirectDraw) {
    auto stripes = StripeSprite({kRed, kBlue}, 64);
    ASSERT_NE(stripes, nullptr);
    Engine e;
    GameObject* canvas = AddCanvas(e);
    // Stands behind the fading picture, so a wrong alpha shows as too much or too little green.
    AddImage(e, canvas, {0, 0}, {1000, 600}, kGreen);
    Image* fade = AddImage(e, canvas, {0, 0}, {1920, 1080}, {255, 255, 255});
    fade->sprite = stripes.get();
    sdl::SdlOffscreen screen(1280, 720);
    size_t before = 0;  // once its size has its own copy
    for (int frame = 0; frame <= 30; ++frame) {
        // Read before this frame is drawn, so it counts the copies made in frames 0 to kSettled -
        // 1. By then the size has been held long enough, and what is made later could only come
        // from the changing alpha.
        if (frame == sdl::SdlCopyCache::kSettled) before = screen.Frames().Copies().Made();
        // Rises from 0.02 and is cut off at 1 in frame 30, where the sum would be 1.02. No alpha
        // comes twice, so none holds long enough for a copy of its own.
        fade->color.a = std::min(1.0f, 0.02f + frame / 30.0f);
        SCOPED_TRACE(fade->color.a);
        screen.Render(e);
        EXPECT_LT(MeanDifference(screen.Pixels(), Render(e, 1280, 720)), 1.0);
    }
    EXPECT_EQ(screen.Frames().Copies().Made(), before) << "no copy made while the fade runs";
}

// Told to skip unchanged frames, the renderer draws a frame that repeats the one before it, then
// only looks at the next ones until something on screen changes.
TEST(SdlRenderer, AStillFrameIsOnlyLookedAtAndAnyChangeIsDrawn) {
    World w;
    GameObject* canvas = AddCanvas(w.e);
    Image* bar = AddImage(w.e, canvas, {0, 400}, {400, 40}, kGreen);
    auto* label = w.e.CreateObject("label", canvas)->AddComponent<Text>();
    label->size = {300, 80};
    label->text = "Stage 1";
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    {
        // Lives in an inner block so that it is destroyed before the SDL renderer it draws with.
        sdl::SdlRenderer frames(software);
        frames.SkipUnchangedFrames(true);
        // Renders n frames and notes one letter for each: D if it was drawn, a dash if it was
        // skipped.
        auto drawn = [&](int n) {
            std::string seen;
            for (int i = 0; i < n; ++i) {
                frames.Render(w.e);
                seen += frames.Drew() ? 'D' : '-';
            }
            return seen;
        };
        // Copies and labels made on the way count as changes; past them the frames are still.
        auto settles = [&] { return drawn(12).ends_with("---"); };
        EXPECT_TRUE(settles());
        // The changes are not undone between cases. Each one only has to differ from the frame
        // before it.
        struct Case {
            const char* what;
            std::function<void()> change;
        } cases[] = {
            {"moved", [&] { w.renderer->transform().localPosition.x += 0.5f; }},
            {"tinted",
             [&] {
                 w.renderer->color = {1, 0.5f, 0.5f, 1};
             }},
            {"flipped", [&] { w.renderer->flipX = true; }},
            {"scrolled",
             [&] {
                 w.renderer->textureOffset = {0.25f, 0};
             }},
            {"a new backdrop colour",
             [&] {
                 Camera::Main(w.e)->backgroundColor = {0, 0, 1, 1};
             }},
            {"a bar filling", [&] { bar->fillAmount = 0.5f; }},
            {"a label's text", [&] { label->text = "Stage 2"; }},
            {"the target lost its picture", [&] { frames.Invalidate(); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.change();
            // The very first frame after a change must be drawn. Noticing it a frame late would
            // leave an old picture on screen.
            EXPECT_EQ(drawn(1), "D");
            EXPECT_TRUE(settles());
        }
        // The last frames were skipped, so this reads what an earlier draw left on the target. It
        // is converted to the byte order of the reference picture.
        sdl::RgbaImage shown{1600, 900, std::vector<uint8_t>(1600 * 900 * 4)};
        SDL_ConvertPixels(1600, 900, target->format->format, target->pixels, target->pitch,
                          SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), 1600 * 4);
        // Sets the alpha bytes to 255 so that the comparison rests on the colours alone.
        for (size_t i = 3; i < shown.pixels.size(); i += 4) shown.pixels[i] = 255;
        EXPECT_LT(MeanDifference(shown, Render(w.e, 1600, 900)), 1.0)
            << "the picture left on the target is the frame's";
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
}

TEST(SdlRenderer, AScenesPicturesGoWithItAndComeBackWithIt) {
    auto red = StripeSprite({kRed, kRed}, 64), blue = StripeSprite({kBlue, kBlue}, 64);
    Engine e;
    auto scene = [&](Sprite* picture, Sprite* kept) {
        // Captures by value: the engine runs this function later, when the parameters of the outer
        // call are gone. The sprites themselves are held by the test.
        return [=](Engine& engine) {
            GameObject* cam = engine.CreateObject("camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>()->orthographicSize = 4.5f;
            for (Sprite* s : {picture, kept}) {
                auto* r = engine.CreateObject("picture")->AddComponent<SpriteRenderer>();
                r->sprite = s;
                r->drawSize = Vec2{2, 1};
            }
        };
    };
    auto green = StripeSprite({kGreen, kGreen}, 64);  // drawn in both scenes
    e.RegisterScene("Battle", scene(red.get(), green.get()));
    e.RegisterScene("Home", scene(blue.get(), green.get()));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(target);
    {
        sdl::SdlRenderer frames(software);
        auto enter = [&](const char* name) {
            e.LoadScene(name);
            // Several frames are stepped and drawn so that the new scene's pictures are made and
            // those left behind are dropped before the totals are read.
            for (int i = 0; i < 3; ++i) {
                e.Step(1 / 60.0f);
                frames.Render(e);
            }
        };
        enter("Battle");
        const size_t two = frames.Textures().Bytes();  // pictures of one size
        EXPECT_GT(two, 0u);
        enter("Home");
        // Both scenes show two pictures of equal size. Had the red one stayed, the total would be
        // three pictures, half as much again.
        EXPECT_EQ(frames.Textures().Bytes(), two) << "the battle's picture went, the shared stayed";
        size_t decoded = frames.Textures().Made();
        enter("Battle");
        // One more means that only red was made anew. Two would mean that the green picture shared
        // by both scenes had been dropped along with it.
        EXPECT_EQ(frames.Textures().Made(), decoded + 1) << "made again when it comes back";
        EXPECT_EQ(frames.Textures().Bytes(), two);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(target);
}
