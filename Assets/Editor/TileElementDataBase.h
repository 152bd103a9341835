#pragma once

#include "Assets/Editor/ITileElement.h"
#include "Runtime/Engine/Grid/Direction2D.h"

// The base of every element record. Unlike a road tile, an element setter raises MarkedDirty
// whether or not the value changed.
class TileElementDataBase : public ITileElement {
public:
    Vantor::Event<>& MarkedDirty() override { return markedDirty; }
    void MarkDirty() { markedDirty.Raise(); }

protected:
    template <typename T>
    void Store(T& field, T value) {
        field = value;
        MarkDirty();
    }

private:
    Vantor::Event<> markedDirty;
};

// A record that looks in one direction (arrow boards, lights, stage targets and exits).
template <typename Self>
class TileElementDirectionData : public TileElementDataBase {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;

    Quorvik::Engine::Direction2D Direction() const { return direction; }
    void SetDirection(Quorvik::Engine::Direction2D value) { Store(direction, value); }
};
