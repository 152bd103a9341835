#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using Quorvik::Engine::GUIText;
using Quorvik::Engine::StringExtension;

namespace {
void Describe(GUIText* text, GUIButtonAdRevive* ads, const std::string& value) {
    if (text != nullptr) text->Text(value);
    if (ads != nullptr) ads->TextDescription(value);
}
}  // namespace

void GUIPopupDefeatMoves::SetupDescription(const ReviveConfig& config) {
    Describe(textMovesBuy.get(), ButtonAds(), FormatUtils::FormatValueMoves(FormatUtils::FormatValueUp(config.coinsRestoredMoves)));
}

void GUIPopupDefeatLives::SetupDescription(const ReviveConfig& config) {
    const std::string heart = FormatUtils::TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteHeart());
    Describe(descriptionBuyText.get(), ButtonAds(),
             StringExtension::ExtFormat(LocalisationSettings::FormatAdditionalLives(), {config.coinsRestoredLives, heart}));
}

void GUIPopupDefeatFireTruck::SetupDescription(const ReviveConfig&) {
    Describe(textBuy.get(), ButtonAds(),
             StringExtension::ExtFormat(LocalisationSettings::LocaleButtonReviveFireTruck(), {ProgressSettings::FireTruckReviveSeconds}));
}
