// The QA driver's pointer verbs and the crafting readout. Pointer positions are in reference-screen
// units: 1920x1080 pixels from the top-left corner, y down, whatever the real screen's size. They
// are fed to the engine's input exactly as the front end feeds a finger.
#include <cmath>
#include <optional>
#include <sstream>

#include "app/QaDriver.h"
#include "core/GameManager.h"
#include "crafting/ScreenCraft.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/ParseNumber.h"
#include "platform/SceneQuery.h"
#include "platform/Widget.h"

namespace {

constexpr long kDragFrames = 12;  // a fifth of a second from press to release, as a quick swipe

std::optional<float> Number(const std::string& text) {
    float value = 0;
    if (!platform::ParseNumber(text, value) || !std::isfinite(value)) return std::nullopt;
    return value;
}

// An end written as a point must be one: an object path is found only when the line runs.
bool PointOrPath(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return true;
    return Number(text.substr(0, comma)) && Number(text.substr(comma + 1));
}

platform::Vec2 ReferenceToScreen(platform::Vec2 reference, platform::Vec2 screenSize) {
    platform::Vec2 canvas{reference.x - platform::Canvas::kReferenceSize.x * 0.5f,
                          platform::Canvas::kReferenceSize.y * 0.5f - reference.y};
    return platform::Canvas::CanvasToScreen(canvas, screenSize);
}

// Where a finger lands to touch the object: a widget's centre, else its world position through
// the main camera.
std::optional<platform::Vec2> ScreenPointOf(platform::Engine& engine,
                                            platform::GameObject& object) {
    platform::Vec2 screenSize = engine.input->screenSize;
    if (auto* widget = object.GetComponent<platform::Widget>())
        return platform::Canvas::CanvasToScreen(widget->CanvasRect().center, screenSize);
    platform::Camera* camera = platform::Camera::Main(engine);
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(object.transform.Position().xy(), screenSize);
}

// `X,Y` in reference units, or an object path.
std::optional<platform::Vec2> End(platform::Engine& engine, const std::string& text) {
    size_t comma = text.find(',');
    if (comma != std::string::npos) {
        auto x = Number(text.substr(0, comma));
        auto y = Number(text.substr(comma + 1));
        if (!x || !y) return std::nullopt;
        return ReferenceToScreen({*x, *y}, engine.input->screenSize);
    }
    platform::GameObject* object = SceneQuery::Resolve(engine, text);
    return object ? ScreenPointOf(engine, *object) : std::nullopt;
}

std::string Codes(const std::vector<int>& codes) {
    std::ostringstream line;
    for (size_t i = 0; i < codes.size(); ++i) line << (i ? "," : "") << codes[i];
    return line.str();
}

}  // namespace

void QaDriver::AddPointerVerbs() {
    for (const char* verb : {"press", "move", "release"})
        verbs_[verb] = {2, 2, [this](const Command& c) { return DoPointer(c); },
                        [](const Command& c) -> std::optional<std::string> {
                            if (Number(c.words[1]) && Number(c.words[2])) return std::nullopt;
                            return c.words[0] + " needs X Y in reference units";
                        }};
    verbs_["drag"] = {2, 3, [this](const Command& c) { return DoDrag(c); },
                      [](const Command& c) -> std::optional<std::string> {
                          long frames = 0;
                          if (c.words.size() > 3 && !ParseFrames(c.words[3], 1, frames))
                              return "drag frames must be a count from 1 to 5184000";
                          for (size_t end : {1, 2})
                              if (!PointOrPath(c.words[end])) return "no place " + c.words[end];
                          return std::nullopt;
                      }};
    verbs_["grids"] = {0, 0, [this](const Command& c) { return DoGrids(c); }};
    verbs_["targets"] = {0, 0, [this](const Command& c) { return DoTargets(c); }};
    AddNavigationVerbs();
}

QaDriver::Status QaDriver::DoPointer(const Command& c) {
    auto x = Number(c.words[1]);
    auto y = Number(c.words[2]);
    platform::Input& input = *session_.GetEngine().input;
    platform::Vec2 at = ReferenceToScreen({x.value_or(0), y.value_or(0)}, input.screenSize);
    if (c.words[0] == "press") input.PointerDown(at);
    if (c.words[0] == "move") input.PointerMove(at);
    if (c.words[0] == "release") input.PointerUp(at);
    Frames(1);
    return kOk;
}

// Press on FROM, a straight path over the frames, release on TO: one frame each for the press
// and the release, the moves between.
QaDriver::Status QaDriver::DoDrag(const Command& c) {
    auto& engine = session_.GetEngine();
    long frames = kDragFrames;
    if (c.words.size() > 3) ParseFrames(c.words[3], 1, frames);
    auto from = End(engine, c.words[1]);
    if (!from) return Fail(c, "no place " + c.words[1], kBadScript);
    auto to = End(engine, c.words[2]);
    if (!to) return Fail(c, "no place " + c.words[2], kBadScript);
    platform::Input& input = *engine.input;
    input.PointerDown(*from);
    Frames(1);
    for (long i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        input.PointerMove(*from + (*to - *from) * t);
        Frames(1);
    }
    input.PointerUp(*to);
    Frames(1);
    return kOk;
}

QaDriver::Status QaDriver::DoGrids(const Command& c) {
    if (!GameManager::instance) return Fail(c, "no game state yet", kBadScript);
    const GameManager& gm = *GameManager::instance;
    platform::GameObject* object = SceneQuery::Resolve(session_.GetEngine(), "ScreenCraft");
    const ScreenCraft* screen = object ? object->GetComponent<ScreenCraft>() : nullptr;
    bool working = screen && !screen->type.empty();
    struct Row {
        const char* kind;
        const std::vector<int>& codes;
        int id;
    };
    const Row rows[] = {
        {"head", working ? screen->id_headArr : gm.headArr, gm.headID},
        {"body", working ? screen->id_bodyArr : gm.bodyArr, gm.bodyID},
        {"weapon", working ? screen->id_weaponArr : gm.weaponArr, gm.weaponID},
    };
    for (const Row& row : rows)
        out_ << row.kind << (working ? " working " : " stored ") << Codes(row.codes) << " "
             << row.kind << "ID=" << row.id << std::endl;
    return kOk;
}
