/*
 * Switches lists of league items on by type, or off altogether, passing over entries whose item is
 * null.
 */
#pragma once

#include <vector>

#include "Assets/Scripts/GUI/GUILeagueItem.h"
#include "Vantor/Core/Ref.h"

class GUILeagueItemExtenstion {
public:
    using Items = std::vector<Vantor::Ref<GUILeagueItem>>;

    // Last to first: each item active exactly when it is of `type`.
    static void EnableTypeItems(const Items& items, LeagueType type) {
        // Several items of the same type all become active, and a type that has no item leaves the
        // whole list off.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (GUILeagueItem* item = it->get()) item->sceneObject()->SetActive(item->Type() == type);
    }
    static void DisableAll(const Items& items) {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (GUILeagueItem* item = it->get()) item->sceneObject()->SetActive(false);
    }
};
