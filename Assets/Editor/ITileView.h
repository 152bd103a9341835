#pragma once

#include "Vantor/Events/Event.h"

// Every tile and element view of the authoring scene: when its object goes, it says so, so the
// front end can drop the matching record.
class ITileView {
public:
    virtual ~ITileView() = default;

    static Vantor::Event<ITileView*>& Destroyed() {
        static Vantor::Event<ITileView*> destroyed;
        return destroyed;
    }
    static void OnDestroyed(ITileView* view) { Destroyed().Raise(view); }
};
