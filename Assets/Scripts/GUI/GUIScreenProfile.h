#pragma once

#include <functional>

#include "Assets/Scripts/GUI/GUIAbstractScreen.h"

// The player profile screen. So far its welcome counts as seen at once.
class GUIScreenProfile : public GUIAbstractScreen<GUIScreenProfile> {
public:
    virtual void Welcome(Action callback) {
        if (callback) callback();
    }
};
