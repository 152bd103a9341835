#pragma once

#include <string>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/SceneObject.h"

// The introduction popup of a feature or a level element: its name, its description and an
// illustration, with one button to go on. It owns at most one illustration at a time.
class GUIPopupInfoMeet : public GUIAbstractPopup<GUIPopupInfoMeet> {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textName;
    Vantor::Ref<Quorvik::Engine::GUIText> textDescription;
    Vantor::Ref<Quorvik::Engine::GUIButton> nextButton;
    Vantor::Ref<Vantor::Transform> infoTemplateRoot;
    // Made from the template at run time.
    Vantor::Ref<Vantor::SceneObject> infoTemplate;

    GUIPopupInfoMeet() = default;
    // A copy keeps the layout; its illustration and button wiring start over.
    GUIPopupInfoMeet(const GUIPopupInfoMeet& other);
    ~GUIPopupInfoMeet() override;

    // `close` (may be none) runs once the popup has hidden.
    void Prepare(const GUISettings::PopupMeetValues& value, FeatureTypeRef feature, Action close);
    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    std::string GetDescriptionLocale(const GUISettings::PopupMeetValues& value, FeatureTypeRef feature) const;
    static bool IsLevelWithMoves();
    // Replaces the illustration with one made from the template path (none for an empty path).
    void SpawnInfoTemplate(const std::string& content);
    void DespawnInfoTemplate();

private:
    void Unwire();

    Vantor::EventHandle handleNext;
};
