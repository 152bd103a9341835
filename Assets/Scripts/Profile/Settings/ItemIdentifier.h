#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/GUI/GUIBehaviour.h"

// An interface tag with an authored identifier: a widget shows, of its tagged children, the one
// whose identifier is that of what it presents.
class ItemIdentifier : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ItemIdentifier>(*this); }
    const std::string& Identifier() const { return identifier; }

    std::string identifier;
};
