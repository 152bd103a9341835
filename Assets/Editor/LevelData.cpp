/*
 * Forwards record changes: Subscribe attaches a handler to each non-null road tile and element and
 * notes it in links, and Unsubscribe removes the handlers by those notes.
 */
#include "Assets/Editor/LevelData.h"

// The handlers capture a raw this, so they must be gone before the level data is.
LevelData::~LevelData() { Unsubscribe(); }

std::vector<LevelData::Element> LevelData::AllTileElements() const {
    std::vector<Element> all;
    all.reserve(Decors.size() + Cars.size() + Interactables.size());
    all.insert(all.end(), Decors.begin(), Decors.end());
    all.insert(all.end(), Cars.begin(), Cars.end());
    all.insert(all.end(), Interactables.begin(), Interactables.end());
    return all;
}

void LevelData::Attach(std::shared_ptr<void> owner, Vantor::Event<>& event) {
    links.push_back({owner, &event, event.Add([this] { OnChildMarkedDirty(); })});
}

void LevelData::Subscribe() {
    for (const auto& tile : RoadTiles) {
        if (tile) Attach(tile, tile->MarkedDirty);
    }
    for (const auto& element : AllTileElements()) {
        if (element) Attach(element, element->MarkedDirty());
    }
}

void LevelData::Unsubscribe() {
    // In attachment order, which is the list order of the records.
    for (const Link& link : links) {
        // The event is reached through its record, so its pointer is used only if the weak owner
        // still locks; alive then keeps the record in place until Remove returns.
        if (auto alive = link.owner.lock()) link.event->Remove(link.handle);
    }
    links.clear();
}
