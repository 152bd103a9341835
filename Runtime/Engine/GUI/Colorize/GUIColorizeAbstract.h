#pragma once

#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"

namespace Quorvik::Engine {

// An element restyled by named state; a state equal to the current one changes nothing.
class GUIColorizeAbstract : public GUIBehaviour {
public:
    GUIColorizeAbstract() = default;
    GUIColorizeAbstract(const GUIColorizeAbstract& other) : GUIBehaviour(other), stateCurrent(other.stateCurrent) {}

    const std::string& State() const { return stateCurrent; }
    virtual void UpdateState(const std::string& state);

protected:
    virtual void ApplyState(const std::string& state) = 0;

    std::string stateCurrent = "Default";
};

// Null-safe state change.
class ColorizeExtension {
public:
    static void ExtUpdateState(GUIColorizeAbstract* colorize, const std::string& state) {
        if (Vantor::Object::IsAlive(colorize)) colorize->UpdateState(state);
    }
};

}  // namespace Quorvik::Engine
