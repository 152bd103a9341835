#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/LineRenderer.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/TextMesh.h"

class Map;

// One level of the lobby map's path: its number in the next, active or done look, the path to
// its neighbours and the gift marker of an unclaimed progress gift.
class MapNode : public Quorvik::Engine::GameBehaviour {
public:
    static constexpr const char* FullTypeName = "MapNode";

    Vantor::Ref<Vantor::Transform> stateNext;
    Vantor::Ref<Vantor::Transform> stateActive;
    Vantor::Ref<Vantor::Transform> stateDone;
    std::vector<Vantor::Ref<Vantor::TextMesh>> textMesh;
    Vantor::Ref<Vantor::LineRenderer> lineBackward;
    Vantor::Ref<Vantor::LineRenderer> lineForward;
    std::shared_ptr<Vantor::Material> lineDone;
    std::shared_ptr<Vantor::Material> lineNext;
    Vantor::Ref<Vantor::Transform> gift;

    MapNode() = default;
    // A copy is a new node: the set-up and the subscription start over.
    MapNode(const MapNode& other);
    ~MapNode() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<MapNode>(*this); }

    // Sets the node up for the map's progression; with no map it clears it.
    void Runtime(Map* map, int32_t level);
    Vantor::Vector3 RuntimePosition();
    Map* RuntimeMap() const { return runtimeMap.get(); }
    int32_t RuntimeLevel() const { return runtimeLevel; }
    bool IsSubscribed() const { return giftHandle.Valid(); }

protected:
    void OnDestroy() override;

private:
    void UpdateGift();
    void Unsubscribe();

    Vantor::Ref<Map> runtimeMap;
    int32_t runtimeLevel = 0;
    Vantor::EventHandle giftHandle;
};
