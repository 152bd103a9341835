#pragma once

#include "Assets/Scripts/Board/ElementType.h"
#include "Assets/Scripts/Board/GoalType.h"
#include "Runtime/Engine/Async/GameBehaviour.h"

// The base of everything that stands on the board. Only the state the tiles read lives here so
// far; the element's lifecycle, touch and collision protocols come with the board runtime.
class Element : public Quorvik::Engine::GameBehaviour {
public:
    // Kind in play, and whether the element is still on the board and in play.
    virtual ElementType RuntimeType() const { return runtimeType; }
    virtual bool RuntimeLive() const { return runtimeLive; }

    bool runtimeLive = false;
    bool runtimeCrash = false;
    ElementType runtimeType = ElementType::None;
    GoalType runtimeGoal = GoalType::None;
};
