#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// Display texts of the game's numbers, money, durations and requirements. Formats come from the
// current language table under the keys the localisation settings name; sprite tags name the
// GUI settings' sprite asset. Nothing here fails: an empty or missing key shows the language
// table's undefined marker, a format that does not fit its arguments the empty text.
class FormatUtils {
public:
    static constexpr std::string_view DelimiterNotation = ".";
    static constexpr std::string_view ScienceNotation = "E";
    // Power of ten to its suffix in big numbers.
    static const std::map<int32_t, std::string>& LetterNotation();

    // Grouped, no decimals.
    static std::string IntValue(int32_t value);
    static std::string LongValue(int64_t value);
    static std::string FormatMultiplier(int32_t value);
    static std::string FormatCurrency(double price, std::string_view code);

    static std::string FormatLevel(int32_t value, LevelType type);
    static std::string FormatDay(int32_t value);
    static std::string FormatMoves(int32_t value);
    static std::string FormatValueMoves(std::string_view value);
    static std::string FormatValueUp(std::string_view value);
    static std::string FormatValueUp(int32_t value);
    static std::string FormatValueDown(std::string_view value);
    static std::string FormatValueMinMax(std::string_view value, std::string_view max);
    static std::string FormatValueMinMax(const Quorvik::Engine::CapacityInteger& value);
    static std::string FormatProgressRequirement(int32_t require);
    // A monthly level has no requirement format: the undefined marker.
    static std::string FormatLevelRequirement(int32_t require, LevelType type);
    static std::string FormatEquippedVehicles(int32_t value);
    // Whole seconds, halves to the even neighbour.
    static std::string FormatTimer(Quorvik::Engine::TimeSpan time, bool useSprite);

    // The format texts of the current language.
    static std::string FormatTimeSeconds();
    static std::string FormatTextMinMax();
    static std::string FormatTextValueUp();
    static std::string FormatTextValueDown();
    static std::string FormatTimeDays();
    static std::string FormatTimeDaysHours();
    static std::string FormatTimeDaysHoursMinutes();
    static std::string FormatTimeHours();
    static std::string FormatTimeHoursMinutes();
    static std::string FormatTimeHoursMinutesSeconds();
    static std::string FormatTimeMinutes();
    static std::string FormatTimeMinutesSeconds();

    static std::string TextSpriteFormat(std::string_view asset, std::string_view name);
    static std::string FormatSpriteValue(std::string_view spriteFormat, std::string_view value, bool spriteAtTheEnd);
    static std::string FormatTaskPoints(int32_t value);
    static std::string FormatUpTaskPoints(int32_t value);
    static std::string FormatVehiclePenalty(int32_t value);
    static std::string FormatVehiclePenaltyLives(int32_t value);
    // One coin (or else season) money: its text with the sprite after it, or the sprite alone for
    // an amount of 1 or less; any other reward its general text.
    static std::string FormatVehicleHint(const Quorvik::Engine::CostValue& value);

    // The two largest units the duration has, as the language's time formats.
    static std::string FormatTime(Quorvik::Engine::TimeSpan time, bool thirdValue, bool useSprite);
    // Two fields of at least two digits each.
    static std::string Format4DigitTimer(Quorvik::Engine::TimeSpan time, bool useSprite, bool doNotShowSeconds);
    // Letters per three grades (or an exponent when science), at most two decimals.
    static std::string InfiniteMoneyFormat(const Quorvik::Engine::BigValue& bigValue, bool science);
};
