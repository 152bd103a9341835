/*
 * Lays a list of vehicles over a fixed list of cards by index and hands the cards their viewport.
 */
#include "Assets/Scripts/GUI/GUIGarageVehicleModelExtension.h"

#include <cstddef>

#include "Vantor/Core/SceneObject.h"

void GUIGarageVehicleModelExtension::SetupOrDisable(const Cards& cards, const std::vector<ProfileGarageVehicle*>& vehicles) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        GUIGarageVehicleItem* card = cards[i].get();
        if (card == nullptr) continue;
        // With 4 cards and 2 vehicles, cards 0 and 1 are shown, and 2 and 3 are switched off and
        // emptied; with 5 vehicles the fifth gets no card.
        const bool shown = i < vehicles.size();
        if (card->sceneObject()->activeSelf() != shown) card->sceneObject()->SetActive(shown);
        card->Prepare(shown ? vehicles[i] : nullptr);
    }
}

void GUIGarageVehicleModelExtension::SetupViewport(const Cards& cards, Vantor::RectTransform* viewport) {
    if (viewport == nullptr) return;
    for (const auto& card : cards)
        if (GUIGarageVehicleItem* at = card.get()) at->Viewport(viewport);
}
