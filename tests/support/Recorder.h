/*
 * Turns engine callbacks into text entries in a caller's vector, so recorders sharing one vector
 * show the order of calls between them, and sets the frame step that the harness passes to the
 * engine.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace testing_support {

// A component that writes every lifecycle call it receives into a shared journal.
class Recorder : public platform::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnPointerDown() override { Note("OnPointerDown"); }
    // With the default label, Awake adds "r.Awake".
    void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

private:
    // Not owned: it must outlive the component, since OnDestroy still writes to it.
    std::vector<std::string>* journal_;
    std::string label_;
};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace testing_support
