/*
 * Fills in what a revive gives back in the moves, lives and fire truck popups. SetupBuyButton
 * calls these overrides on each refresh, and each passes a format function to Describe, which
 * writes it to the buy text and the ad button.
 */
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using Quorvik::Engine::GUIText;
using Quorvik::Engine::StringExtension;

namespace {
// Both places get the same function, so their wording cannot drift apart; a popup without an ad
// button just skips the second.
void Describe(GUIText* text, GUIButtonAdRevive* ads, const GUIFormattedText::Format& format) {
    GUIFormattedText::Write(text, format);
    if (ads != nullptr) ads->TextDescription(format);
}
}  // namespace

void GUIPopupDefeatMoves::SetupDescription(const ReviveConfig& config) {
    // The count is copied out of the config, as the function may run again after a language
    // switch.
    Describe(textMovesBuy.get(), ButtonAds(), [moves = config.coinsRestoredMoves] {
        return FormatUtils::FormatValueMoves(FormatUtils::FormatValueUp(moves));
    });
}

void GUIPopupDefeatLives::SetupDescription(const ReviveConfig& config) {
    Describe(descriptionBuyText.get(), ButtonAds(), [lives = config.coinsRestoredLives] {
        const std::string heart = FormatUtils::TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteHeart());
        return StringExtension::ExtFormat(LocalisationSettings::FormatAdditionalLives(), {lives, heart});
    });
}

// The config is not needed here: the seconds come from ProgressSettings.
void GUIPopupDefeatFireTruck::SetupDescription(const ReviveConfig&) {
    Describe(textBuy.get(), ButtonAds(), [] {
        return StringExtension::ExtFormat(LocalisationSettings::LocaleButtonReviveFireTruck(), {ProgressSettings::FireTruckReviveSeconds});
    });
}
