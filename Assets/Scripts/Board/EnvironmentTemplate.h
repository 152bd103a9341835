#pragma once

#include "Vantor/Core/SceneObject.h"

// The board's ground template: the three output renderers and the authored pieces (straights,
// crossings, the old junctions by mask, crosswalks, rails, one-way arrows and grass).
class EnvironmentTemplate {
public:
    // The resource path a pool asset names it by ("Assets/Resources/<path>.prefab").
    static constexpr const char* Path = "Board/Environment";

    static void Register();
    static Vantor::SceneObject* Build();
};
