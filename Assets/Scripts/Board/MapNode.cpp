/*
 * Shows one level number on the lobby path and keeps its gift marker up to date. Runtime()
 * compares the number with the map's current level to choose the look and the line materials, asks
 * the map for the neighbouring nodes, and subscribes to gift changes. Later changes arrive through
 * UpdateGift(), which reads the map and level stored by the last Runtime(). Clearing the node,
 * destroying it or destructing it ends the subscription.
 */
#include "Assets/Scripts/Board/MapNode.h"

#include <string>

#include "Assets/Scripts/Board/Map.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace {

// An unassigned look is skipped, and SetActive() is called only when the state really changes.
void Show(Vantor::Transform* look, bool visible) {
    if (look != nullptr && look->sceneObject()->activeSelf() != visible) look->sceneObject()->SetActive(visible);
}

// Two points, in the line's own space: from `from` to `to` (world positions).
void Points(Vantor::LineRenderer* line, Vantor::Transform* space, Vantor::Vector3 from, Vantor::Vector3 to) {
    line->SetPositionCount(2);
    line->SetPosition(0, space->InverseTransformPoint(from));
    line->SetPosition(1, space->InverseTransformPoint(to));
}

}  // namespace

// The gift handle is left out on purpose: with a shared handle, the end of one node would remove
// the other's subscription.
MapNode::MapNode(const MapNode& other)
    : GameBehaviour(other),
      stateNext(other.stateNext),
      stateActive(other.stateActive),
      stateDone(other.stateDone),
      textMesh(other.textMesh),
      lineBackward(other.lineBackward),
      lineForward(other.lineForward),
      lineDone(other.lineDone),
      lineNext(other.lineNext),
      gift(other.gift) {}

MapNode::~MapNode() { Unsubscribe(); }

Vantor::Vector3 MapNode::RuntimePosition() {
    Vantor::Transform* at = Transform();
    return at != nullptr ? at->position() : Vantor::Vector3();
}

void MapNode::Runtime(Map* map, int32_t level) {
    // Stored before anything else because UpdateGift(), called further down, reads both fields.
    runtimeMap = Vantor::Ref<Map>(map);
    runtimeLevel = level;
    if (map == nullptr) {
        Show(stateNext.get(), false);
        Show(stateActive.get(), false);
        Show(stateDone.get(), false);
        for (const auto& text : textMesh)
            if (text) text->SetText("");
        if (lineBackward) lineBackward->SetPositionCount(0);
        if (lineForward) lineForward->SetPositionCount(0);
        Show(gift.get(), false);
        Unsubscribe();
        return;
    }
    const int32_t current = map->RuntimeLevel();
    // Exactly one look is on: with current level 7, node 6 is done, node 7 active and node 8 next.
    Show(stateNext.get(), current < level);
    Show(stateActive.get(), current == level);
    Show(stateDone.get(), level < current);
    const std::string number = std::to_string(level);
    for (const auto& text : textMesh)
        if (text) text->SetText(number);
    Vantor::Transform* self = Transform();
    MapNode* neighbour = nullptr;
    if (Vantor::LineRenderer* line = lineBackward.get()) {
        if (map->TryNode(level - 1, neighbour) && self != nullptr)
            Points(line, self, neighbour->RuntimePosition(), self->position());
        // The two materials agree between neighbours. With current level 7, the line from 6 to 7
        // is done from either side, and the line from 7 to 8 is next from either side.
        line->SetSharedMaterial(level > current ? lineNext : lineDone);
    }
    if (Vantor::LineRenderer* line = lineForward.get()) {
        if (map->TryNode(level + 1, neighbour) && self != nullptr)
            Points(line, self, self->position(), neighbour->RuntimePosition());
        line->SetSharedMaterial(level < current ? lineDone : lineNext);
    }
    UpdateGift();
    // One subscription per node however often it is set up.
    if (!giftHandle.Valid()) {
        // The callback holds a reference instead of a bare this, so a node that is gone by the
        // time the event fires is skipped.
        Vantor::Ref<MapNode> held(this);
        giftHandle = ProfileStatistics::OnProgressGiftChange.Add([held] {
            if (MapNode* node = held.get()) node->UpdateGift();
        });
    }
}

void MapNode::UpdateGift() {
    Map* map = runtimeMap.get();
    const ProfileStatistics* statistics = map != nullptr ? map->RuntimeProfile() : nullptr;
    // A missing map or profile hides the marker.
    Show(gift.get(), statistics != nullptr && statistics->LevelHasGift(runtimeLevel));
}

void MapNode::Unsubscribe() {
    if (giftHandle.Valid()) ProfileStatistics::OnProgressGiftChange.Remove(giftHandle);
    // Resetting the handle makes a second call harmless, which matters because both OnDestroy()
    // and the destructor come here, and lets Runtime() subscribe again.
    giftHandle = {};
}

void MapNode::OnDestroy() {
    Unsubscribe();
    GameBehaviour::OnDestroy();
}
