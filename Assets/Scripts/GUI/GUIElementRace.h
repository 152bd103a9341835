#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIRacePlayerItem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// A compact panel of the open race for other screens: its rows show the leaders from the last
// row up (the last row place 1). With `victoryProgress` it counts the point of the level being
// won while the race still runs. It draws when enabled and does not follow the race after.
class GUIElementRace : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIElementRace";

    Vantor::Ref<Vantor::RectTransform> root;
    bool victoryProgress = false;
    std::vector<Vantor::Ref<GUIRacePlayerItem>> guiPlayers;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIElementRace>(*this); }

    void Setup();

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};
