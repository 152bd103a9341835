#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/MapNode.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/SpriteRenderer.h"

class ProfileStatistics;

// The lobby's background scene in the part of a level: it numbers its path of nodes round the
// player's progression so that the current level is in view, and gives the camera its bounds
// and centre.
class Map : public Quorvik::Engine::GameBehaviour, public Quorvik::Engine::LevelManager::ILevel {
public:
    static constexpr const char* FullTypeName = "Map";

    Vantor::Ref<Vantor::SpriteRenderer> spriteTile;
    Vantor::Ref<Vantor::Transform> rootNodes;
    std::vector<Vantor::Ref<MapNode>> mapNodes;

    Map() = default;
    // A copy keeps the authored parts; the numbering starts over.
    Map(const Map& other);
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<Map>(*this); }

    // Collects the nodes below rootNodes in hierarchy order, inactive ones included.
    void OnEditorBeforeSerialize();

    void Runtime(Quorvik::Engine::ProfileSegment* segment) override;
    void StartLevel() override {}
    void FixedLevel(float) override {}
    void UpdateLevel(float) override {}
    void StopLevel() override {}

    // The first level number of the path for a progression level and a node count.
    static int32_t FirstLevel(int32_t level, int32_t nodes);

    int32_t RuntimeLevel() const { return runtimeLevel; }
    ProfileStatistics* RuntimeProfile() const { return runtimeProfile; }
    bool TryNode(int32_t level, MapNode*& node) const;
    Vantor::Bounds RuntimeBounds() const;
    Vantor::Vector3 RuntimeCenter() const;

protected:
    void OnDestroy() override;

private:
    void Clear();

    ProfileStatistics* runtimeProfile = nullptr;
    int32_t runtimeLevel = 0;
    std::map<int32_t, Vantor::Ref<MapNode>> runtimeNodes;
};
