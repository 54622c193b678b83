/*
 * Looks up scene objects by path or bare name and writes them out as text. Resolve yields an
 * object or null, Tree walks a hierarchy recursively into indented lines, and Inspect gathers one
 * object's state into a single line. No state is kept here between calls, so each answer reflects
 * the scene at that moment.
 */
#include "platform/SceneQuery.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

using platform::GameObject;

namespace SceneQuery {
namespace {

std::string KindName(const platform::Component& c) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free as the deleter; when it fails, the raw
    // type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? demangled.get() : typeid(c).name();
    // Strips the prefix only at the very start: platform::Button becomes Button, while a type
    // outside the namespace keeps its full name.
    if (name.rfind("platform::", 0) == 0) name = name.substr(10);
    return name;
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
    return buffer;
}

// Depth first, parent before children, so with duplicate names the first in tree order wins.
GameObject* FindByName(GameObject& at, const std::string& name) {
    if (at.name == name) return &at;
    for (platform::Transform* child : at.transform.Children())
        if (GameObject* found = FindByName(*child->gameObject, name)) return found;
    return nullptr;
}

// The inactive mark comes from the object's own flag, so a child merely hidden by its parent is
// not marked; Inspect reports the hierarchy's state instead.
void Describe(GameObject& object, int depth, std::string& out) {
    out += std::string(depth * 2, ' ') + object.name;
    if (!object.ActiveSelf()) out += " [inactive]";
    std::string kinds;
    for (auto& c : object.Components()) kinds += (kinds.empty() ? "" : ", ") + KindName(*c);
    if (!kinds.empty()) out += " (" + kinds + ")";
    out += "\n";
    for (platform::Transform* child : object.transform.Children())
        Describe(*child->gameObject, depth + 1, out);
}

}  // namespace

GameObject* Resolve(platform::Engine& engine, const std::string& pathOrName) {
    auto roots = engine.Roots();
    size_t slash = pathOrName.find('/');
    if (slash != std::string::npos) {
        std::string head = pathOrName.substr(0, slash);
        std::string rest = pathOrName.substr(slash + 1);
        // Several roots may share the head's name, so a root without the rest of the path does not
        // end the search.
        for (GameObject* root : roots)
            if (root->name == head && !root->IsDestroyed())
                if (auto* t = root->transform.Find(rest)) return t->gameObject;
        // A path may also start at a named object below a root (`BtnCoffee/IndicCoffee`).
        GameObject* start = Resolve(engine, head);
        // The head holds no slash, so that call goes straight to the name search and recursion
        // stops there. Only the first object of that name is tried.
        platform::Transform* below = start ? start->transform.Find(rest) : nullptr;
        return below ? below->gameObject : nullptr;
    }
    for (GameObject* root : roots)
        if (!root->IsDestroyed())
            if (GameObject* found = FindByName(*root, pathOrName)) return found;
    return nullptr;
}

std::string Tree(platform::Engine& engine, GameObject* root) {
    std::string out;
    if (root) {
        Describe(*root, 0, out);
    } else {
        for (GameObject* r : engine.Roots())
            if (!r->IsDestroyed()) Describe(*r, 0, out);
    }
    // Drops the last newline; with no live roots the string is empty and must not be popped.
    if (!out.empty()) out.pop_back();
    return out;
}

std::string Inspect(GameObject& object) {
    platform::Vec3 p = object.transform.Position();
    std::string out = object.transform.Path() + ":";
    out += std::string(" active=") + (object.ActiveInHierarchy() ? "true" : "false");
    out += " position=(" + Number(p.x) + "," + Number(p.y) + ")";
    if (auto* text = object.GetComponent<platform::Text>()) out += " text=\"" + text->text + "\"";
    if (auto* image = object.GetComponent<platform::Image>()) {
        out += " sprite=" + (image->sprite ? image->sprite->path : std::string("none"));
        out += " fill=" + Number(image->fillAmount) + " alpha=" + Number(image->color.a);
    }
    if (auto* renderer = object.GetComponent<platform::SpriteRenderer>())
        out += " sprite=" + (renderer->sprite ? renderer->sprite->path : std::string("none"));
    if (auto* button = object.GetComponent<platform::Button>())
        out += std::string(" interactable=") + (button->interactable ? "true" : "false");
    if (auto* slider = object.GetComponent<platform::Slider>())
        out += " value=" + Number(slider->Value());
    if (auto* animator = object.GetComponent<platform::Animator>())
        out += " state=" + animator->CurrentState();
    // Components add their own text last, in list order; an empty description leaves no stray
    // space.
    for (auto& c : object.Components())
        if (std::string own = c->Describe(); !own.empty()) out += " " + own;
    return out;
}

}  // namespace SceneQuery
