/*
 * Records which decor kind an element is, starting as DecorBenchH.
 */
#pragma once

#include "Assets/Editor/DecorType.h"
#include "Assets/Editor/TileElementDataBase.h"

class DecorData : public TileElementDataBase {
public:
    ::DecorType decorType = ::DecorType::DecorBenchH;

    ::DecorType DecorType() const { return decorType; }
    /* The leading :: is needed because the getter DecorType hides the enum of the same name inside
       this class. */
    void SetDecorType(::DecorType value) { Store(decorType, value); }
};
