#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIHud.h"

// The base of the game's HUDs; T is the concrete HUD. It adds nothing but the typed form.
template <class T>
class GUIAbstractHud : public Quorvik::Engine::GUIHud {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};
