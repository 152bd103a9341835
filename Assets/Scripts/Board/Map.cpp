/*
 * Numbers the lobby path's nodes consecutively, from a first level that moves on with the player's
 * progression, and sets the nodes up for those numbers. Runtime() fills runtimeNodes first and
 * then calls the nodes, which look back into the map through TryNode() and RuntimeLevel(). Clear()
 * undoes that set-up and runs both before a renumbering and on destruction.
 */
#include "Assets/Scripts/Board/Map.h"

#include <algorithm>
#include <limits>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

Map::Map(const Map& other)
    : GameBehaviour(other), spriteTile(other.spriteTile), rootNodes(other.rootNodes), mapNodes(other.mapNodes) {}

void Map::OnEditorBeforeSerialize() {
    mapNodes.clear();
    if (Vantor::Transform* root = rootNodes.get())
        for (MapNode* node : root->sceneObject()->GetComponentsInChildren<MapNode>(true)) mapNodes.emplace_back(node);
}

int32_t Map::FirstLevel(int32_t level, int32_t nodes) {
    int32_t base = 0;
    // Past three quarters of the path the numbering moves on by half a path at a time.
    if (nodes >= 2 && level > nodes * 3 / 4) {
        // With 20 nodes, level 16 gives 10 * 1 - 5 = 5, so the path runs from 5 to 24, and level
        // 20 gives 15, so it runs from 15 to 34. Level 15 is not past 15 and keeps base 0. The
        // nodes >= 2 test above keeps half from being a zero divisor.
        const int32_t half = nodes / 2;
        base = half * (level / half) - nodes / 4;
    }
    return std::max(ProgressSettings::DefaultLevels().first, base);
}

void Map::Runtime(Quorvik::Engine::ProfileSegment* segment) {
    runtimeProfile = dynamic_cast<ProfileStatistics*>(segment);
    runtimeLevel = 0;
    Clear();
    if (runtimeProfile == nullptr) return;
    runtimeLevel = runtimeProfile->LevelsProgression();
    const int32_t first = FirstLevel(runtimeLevel, static_cast<int32_t>(mapNodes.size()));
    int32_t level = first;
    for (const auto& node : mapNodes) {
        // A node gone from the scene keeps its number free, so the rest stay in place.
        if (node) runtimeNodes[level] = node;
        if (level == std::numeric_limits<int32_t>::max()) break;
        ++level;
    }
    // A second pass is needed because a node draws lines to its neighbours, and TryNode() finds
    // those only once their numbers are registered.
    for (const auto& [number, node] : runtimeNodes)
        if (MapNode* live = node.get()) live->Runtime(this, number);
}

void Map::Clear() {
    for (const auto& [number, node] : runtimeNodes)
        if (MapNode* live = node.get()) live->Runtime(nullptr, 0);
    runtimeNodes.clear();
}

bool Map::TryNode(int32_t level, MapNode*& node) const {
    node = nullptr;
    if (auto found = runtimeNodes.find(level); found != runtimeNodes.end()) node = found->second.get();
    return node != nullptr;
}

Vantor::Bounds Map::RuntimeBounds() const {
    const Vantor::SpriteRenderer* sprite = spriteTile.get();
    return sprite != nullptr ? sprite->bounds() : Vantor::Bounds();
}

Vantor::Vector3 Map::RuntimeCenter() const {
    MapNode* node = nullptr;
    // Fails before Runtime() has run, or when the current level's node is gone; the background's
    // centre then stands in.
    if (TryNode(runtimeLevel, node)) return node->RuntimePosition();
    return RuntimeBounds().center;
}

void Map::OnDestroy() {
    runtimeProfile = nullptr;
    runtimeLevel = 0;
    Clear();
    GameBehaviour::OnDestroy();
}
