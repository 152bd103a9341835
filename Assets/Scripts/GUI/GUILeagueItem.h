#pragma once

#include <memory>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"

// An authored picture or title of one league; the league views switch them by their type.
class GUILeagueItem : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILeagueItem>(*this); }

    LeagueType type = LeagueType::Bronze;
    LeagueType Type() const { return type; }
};
