#pragma once

#include <optional>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/Settings/EnvironmentType.h"
#include "Assets/Scripts/Board/Settings/ShapeType.h"
#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Tiles/TileMask.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Vector2Int.h"

// One board cell, copied by value: a changed tile is written back into the grid whole. It does
// not own its element; several tiles of a large element refer to the same one.
class LevelTile {
public:
    LevelTile() = default;
    LevelTile(EnvironmentType environment, Vantor::Vector2Int xy, ShapeType shape, Quorvik::Engine::TileMask mask,
              Vantor::Ref<Element> element, std::optional<Quorvik::Engine::Direction2D> direction)
        : environment(environment), xy(xy), shape(shape), mask(mask), element(std::move(element)),
          EnvironmentDirection(direction) {}

    // A copy with the five cell fields replaced and the element kept.
    LevelTile New(EnvironmentType environmentType, Vantor::Vector2Int position, ShapeType shapeType,
                  Quorvik::Engine::TileMask maskType, std::optional<Quorvik::Engine::Direction2D> oneWayDirection) const {
        return LevelTile(environmentType, position, shapeType, maskType, element, oneWayDirection);
    }
    // A copy with only the element replaced.
    LevelTile New(Vantor::Ref<Element> gameElement) const {
        return LevelTile(environment, xy, shape, mask, std::move(gameElement), EnvironmentDirection);
    }

    EnvironmentType Environment() const { return environment; }
    Vantor::Vector2Int XY() const { return xy; }
    ShapeType ShapeEnvironment() const { return shape; }
    Quorvik::Engine::TileMask MaskEnvironment() const { return mask; }
    Element* GameElement() const { return element.get(); }

    bool IsRoad() const { return environment == EnvironmentType::Road; }
    bool IsRail() const {
        return environment == EnvironmentType::Rail ||
               (environment == EnvironmentType::Road && ShapeTypeExtension::HasRail(shape));
    }
    bool HasElement() const { return element.get() != nullptr; }
    ElementType TypeElement() const { return HasElement() ? element->RuntimeType() : ElementType::None; }
    // No element, or one that is no longer live: a vehicle may pass.
    bool PassElement() const { return !HasElement() || !element->RuntimeLive(); }
    // Roads only; a one-way road only in its own direction.
    bool CanDrive(Quorvik::Engine::Direction2D driveDirection) const {
        if (environment != EnvironmentType::Road) return false;
        return !EnvironmentDirection || *EnvironmentDirection == driveDirection;
    }
    // The element as T when it is one (answering whether it is live); otherwise none and false.
    template <typename T>
    bool TryElement(T*& result) const {
        result = dynamic_cast<T*>(element.get());
        return result != nullptr && result->RuntimeLive();
    }

private:
    EnvironmentType environment = EnvironmentType::None;
    Vantor::Vector2Int xy{};
    ShapeType shape = ShapeType::None;
    Quorvik::Engine::TileMask mask{};
    Vantor::Ref<Element> element;

public:
    std::optional<Quorvik::Engine::Direction2D> EnvironmentDirection;
};
