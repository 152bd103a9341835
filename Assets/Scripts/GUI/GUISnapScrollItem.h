#pragma once

#include "Runtime/Engine/GUI/GUIScrollItem.h"

// A scroll entry that a snap scroll finds by its key.
template <class T>
class GUISnapScrollItem : public Quorvik::Engine::GUIScrollItem {
public:
    virtual T Type() const = 0;
};
