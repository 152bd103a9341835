/*
 * Introduces a feature or level element with a name, a description and an illustration made from a
 * template. Prepare fills in the content and the action to run after hiding, ShowPopup wires the
 * next button, and HidePopup unwires it and destroys the illustration. The description depends on
 * the running level: two elements have their own text for levels played in moves mode.
 */
#include "Assets/Scripts/GUI/GUIPopupInfoMeet.h"

#include <utility>

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/Templates.h"

using Quorvik::Engine::GameLauncher;

GUIPopupInfoMeet::GUIPopupInfoMeet(const GUIPopupInfoMeet& other)
    : GUIAbstractPopup(other),
      textName(other.textName),
      textDescription(other.textDescription),
      nextButton(other.nextButton),
      infoTemplateRoot(other.infoTemplateRoot) {}

GUIPopupInfoMeet::~GUIPopupInfoMeet() { Unwire(); }

void GUIPopupInfoMeet::Prepare(const GUISettings::PopupMeetValues& value, FeatureTypeRef feature, Action close) {
    if (auto* text = textName.get()) text->Locale(value.localeName);
    if (auto* text = textDescription.get()) {
        text->Locale(GetDescriptionLocale(value, feature));
        // The locale is set either way; without a description the text object is just hidden.
        text->sceneObject()->SetActive(value.hasDescription);
    }
    SpawnInfoTemplate(value.content);
    if (auto* button = nextButton.get()) button->sceneObject()->SetActive(true);
    OnHide(std::move(close));
}

// For example, ElementLight in a level counted in moves gets the traffic light moves text, while
// in other levels, or with no level running, it gets value.localeDescription.
std::string GUIPopupInfoMeet::GetDescriptionLocale(const GUISettings::PopupMeetValues& value,
                                                   FeatureTypeRef feature) const {
    if (feature == FeatureTypeRef(FeatureType::ElementTruckMixer) && IsLevelWithMoves())
        return LocalisationSettings::GuiPopupMeetTruckmixerDescriptionMovesLocale();
    if (feature == FeatureTypeRef(FeatureType::ElementLight) && IsLevelWithMoves())
        return LocalisationSettings::GuiPopupMeetTrafficlightDescriptionMovesLocale();
    return value.localeDescription;
}

// A missing manager, level or level profile counts as no moves mode, so the popup also works
// outside a level.
bool GUIPopupInfoMeet::IsLevelWithMoves() {
    auto* manager = GameLauncher::Manager<::LevelManager>();
    ::Level* level = nullptr;
    if (manager == nullptr || !manager->TryLevel(level) || level == nullptr) return false;
    const ProfileLevel* progress = level->RuntimeProfile();
    return progress != nullptr && progress->IsAttemptsModeMoves();
}

void GUIPopupInfoMeet::SpawnInfoTemplate(const std::string& content) {
    // The old illustration goes first, even if the content is empty or there is no root, so none
    // is left from the previous introduction.
    DespawnInfoTemplate();
    Vantor::Transform* root = infoTemplateRoot.get();
    if (content.empty() || root == nullptr) return;
    infoTemplate = Vantor::Templates::Instantiate(content, root);
}

void GUIPopupInfoMeet::DespawnInfoTemplate() {
    if (Vantor::SceneObject* illustration = infoTemplate.get()) Vantor::Object::Destroy(illustration);
    infoTemplate = nullptr;
}

void GUIPopupInfoMeet::ShowPopup(Action callback) {
    // The handle check keeps a second ShowPopup from adding another handler, which would close the
    // popup twice on one click.
    if (auto* button = nextButton.get(); button != nullptr && !handleNext.Valid()) {
        Vantor::Ref<GUIPopupInfoMeet> self(this);
        handleNext = button->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIPopupInfoMeet* popup = self.get()) popup->ClosePopup(nullptr);
        });
    }
    GUIAbstractPopup::ShowPopup(std::move(callback));
}

void GUIPopupInfoMeet::HidePopup(Action callback) {
    // Unwired before the hide starts, so pressing next again during it doesn't ask for another
    // close.
    Unwire();
    Vantor::Ref<GUIPopupInfoMeet> self(this);
    // The illustration goes before the caller hears of the hide.
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupInfoMeet* popup = self.get()) popup->DespawnInfoTemplate();
        if (callback) callback();
    });
}

// Removes the handler through nextButton itself, so that ref must not be pointed at another button
// while the popup is wired.
void GUIPopupInfoMeet::Unwire() {
    if (auto* button = nextButton.get(); button != nullptr && handleNext.Valid()) button->OnClick.Remove(handleNext);
    handleNext = {};
}
