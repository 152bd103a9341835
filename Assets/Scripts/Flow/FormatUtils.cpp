/*
 * Turns numbers, money and durations into display text, mostly in two steps: the value is split or
 * grouped into arguments, then Fill puts them into the language format that a LocalisationSettings
 * field names. The duration texts share Components for the split and TimeSprite for the optional
 * icon. Larger texts nest smaller ones, so a finished text can be the argument of the next format.
 * InfiniteMoneyFormat takes no language format and builds its text digit by digit.
 */
#include "Assets/Scripts/Flow/FormatUtils.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"

using Quorvik::Engine::BigValue;
using Quorvik::Engine::CapacityInteger;
using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;
using Quorvik::Engine::StringExtension;
using Quorvik::Engine::TimeSpan;
using Args = std::vector<StringExtension::FormatArg>;
using L = LocalisationSettings;

namespace {

// The language's format under the key of the field, filled in.
std::string Fill(L::Field field, const Args& args) { return StringExtension::ExtFormat(L::LocaleValue(field), args); }

// The tag goes in as the first argument and the time as the second; without the sprite the text
// comes back unchanged.
std::string TimeSprite(std::string text, bool useSprite) {
    if (!useSprite) return text;
    return FormatUtils::FormatSpriteValue(
        FormatUtils::TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteTime()), text, false);
}

// The platform's span components: whole days, then hours, minutes and seconds within them, each
// carrying the span's sign.
struct Components {
    int64_t days, hours, minutes, seconds;
    // Each line divides down to whole units first and then takes the remainder within the next
    // larger unit. A span of 93,784 seconds gives 1 day, 2 hours, 3 minutes and 4 seconds.
    // Division truncates toward zero, so -90 seconds give -1 minute and -30 seconds.
    explicit Components(TimeSpan time) {
        // The span counts ticks of 100 nanoseconds, ten million to the second. The 64-bit type is
        // needed because a day alone is 864 billion ticks.
        constexpr int64_t second = 10000000;
        const int64_t ticks = time.count();
        days = ticks / (second * 86400);
        hours = ticks / (second * 3600) % 24;
        minutes = ticks / (second * 60) % 60;
        seconds = ticks / second % 60;
    }
};

// Pads but never cuts: 7 becomes 07, while 123 stays 123.
std::string TwoDigits(int64_t value) { return StringExtension::ExtFormat("{0:D2}", {value}); }

// Up to two decimals, trailing zero decimals dropped.
std::string Plain(const std::string& sign, int32_t whole, int32_t x, int32_t y) {
    std::string text = sign + std::to_string(whole);
    if (x == 0 && y == 0) return text;
    // The first decimal is written even when it is 0, since the second needs its place: 5 with 0
    // and 3 reads 5.03, and 5 with 3 and 0 reads 5.3.
    text += std::string(FormatUtils::DelimiterNotation) + std::to_string(x);
    if (y != 0) text += std::to_string(y);
    return text;
}

}  // namespace

const std::map<int32_t, std::string>& FormatUtils::LetterNotation() {
    // The keys are multiples of three, and InfiniteMoneyFormat rounds its grade down to one before
    // it looks here.
    static const std::map<int32_t, std::string> letters = {
        {3, "K"},   {6, "M"},   {9, "B"},   {12, "T"},  {15, "AA"}, {18, "AB"}, {21, "AC"},
        {24, "AD"}, {27, "AE"}, {30, "AF"}, {33, "AG"}, {36, "AH"}, {39, "AI"}, {42, "AJ"},
        {45, "AK"}, {48, "AL"}, {51, "AM"}, {54, "AN"}, {57, "AO"}, {60, "AP"}};
    return letters;
}

std::string FormatUtils::IntValue(int32_t value) { return StringExtension::ExtFormat("{0:N0}", {value}); }
std::string FormatUtils::LongValue(int64_t value) { return StringExtension::ExtFormat("{0:N0}", {value}); }
std::string FormatUtils::FormatMultiplier(int32_t value) { return "x" + IntValue(value); }
// The code follows the price after a space, so 4.5 with USD reads 4.50 USD.
std::string FormatUtils::FormatCurrency(double price, std::string_view code) {
    return StringExtension::ExtFormat("{0:F2} {1}", {price, code});
}

std::string FormatUtils::FormatLevel(int32_t value, LevelType type) {
    // Types other than the two hard ones share the plain level format, whereas
    // FormatLevelRequirement gives just Progress its plain requirement format.
    const L::Field field = type == LevelType::HardmodeSuper   ? &L::formatLevelSuper
                           : type == LevelType::HardmodeBasic ? &L::formatLevelHard
                                                              : &L::formatLevel;
    return Fill(field, {IntValue(value)});
}

std::string FormatUtils::FormatDay(int32_t value) { return Fill(&L::formatLevelDay, {IntValue(value)}); }
std::string FormatUtils::FormatMoves(int32_t value) { return Fill(&L::formatMoves, {IntValue(value)}); }
std::string FormatUtils::FormatValueMoves(std::string_view value) { return Fill(&L::formatMovesValue, {value}); }
std::string FormatUtils::FormatValueUp(std::string_view value) { return Fill(&L::formatValueUp, {value}); }
// The number is grouped into text first, so both overloads fill the same format with a string.
std::string FormatUtils::FormatValueUp(int32_t value) { return FormatValueUp(IntValue(value)); }
std::string FormatUtils::FormatValueDown(std::string_view value) { return Fill(&L::formatValueDown, {value}); }
std::string FormatUtils::FormatValueMinMax(std::string_view value, std::string_view max) {
    return Fill(&L::formatMinMax, {value, max});
}
std::string FormatUtils::FormatValueMinMax(const CapacityInteger& value) {
    return FormatValueMinMax(IntValue(value.Value()), IntValue(value.Max()));
}
std::string FormatUtils::FormatProgressRequirement(int32_t require) {
    return Fill(&L::formatProgressRequirement, {IntValue(require)});
}

std::string FormatUtils::FormatLevelRequirement(int32_t require, LevelType type) {
    std::string format;
    switch (type) {
        case LevelType::HardmodeSuper: format = L::LocaleValue(&L::formatProgressSuperRequirement); break;
        case LevelType::HardmodeBasic: format = L::LocaleValue(&L::formatProgressHardRequirement); break;
        case LevelType::Progress: format = L::LocaleValue(&L::formatProgressRequirement); break;
        default: format = Quorvik::Engine::LocaleGlobal::Table()[""]; break;
    }
    return StringExtension::ExtFormat(format, {IntValue(require)});
}

std::string FormatUtils::FormatEquippedVehicles(int32_t value) {
    return StringExtension::ExtFormat(L::FormatVehiclesEquipped(), {IntValue(value)});
}

std::string FormatUtils::FormatTimer(TimeSpan time, bool useSprite) {
    // This is the whole span in seconds, not the part within a minute: 90 seconds show as 90.
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, whereas FormatTime cuts the
    // fraction off.
    const double seconds = static_cast<double>(time.count()) / 10000000.0;
    return TimeSprite(Fill(&L::formatTimeSeconds, {static_cast<int64_t>(std::nearbyint(seconds))}), useSprite);
}

// These getters return the format with its placeholders still unfilled, for callers that supply
// the values themselves.
std::string FormatUtils::FormatTimeSeconds() { return L::LocaleValue(&L::formatTimeSeconds); }
std::string FormatUtils::FormatTextMinMax() { return L::LocaleValue(&L::formatMinMax); }
std::string FormatUtils::FormatTextValueUp() { return L::LocaleValue(&L::formatValueUp); }
std::string FormatUtils::FormatTextValueDown() { return L::LocaleValue(&L::formatValueDown); }
std::string FormatUtils::FormatTimeDays() { return L::LocaleValue(&L::formatTimeDays); }
std::string FormatUtils::FormatTimeDaysHours() { return L::LocaleValue(&L::formatTimeDaysHours); }
std::string FormatUtils::FormatTimeDaysHoursMinutes() { return L::LocaleValue(&L::formatTimeDaysHoursMinutes); }
std::string FormatUtils::FormatTimeHours() { return L::LocaleValue(&L::formatTimeHours); }
std::string FormatUtils::FormatTimeHoursMinutes() { return L::LocaleValue(&L::formatTimeHoursMinutes); }
std::string FormatUtils::FormatTimeHoursMinutesSeconds() { return L::LocaleValue(&L::formatTimeHoursMinutesSeconds); }
std::string FormatUtils::FormatTimeMinutes() { return L::LocaleValue(&L::formatTimeMinutes); }
std::string FormatUtils::FormatTimeMinutesSeconds() { return L::LocaleValue(&L::formatTimeMinutesSeconds); }

std::string FormatUtils::TextSpriteFormat(std::string_view asset, std::string_view name) {
    return "<sprite=\"" + std::string(asset) + "\" name=\"" + std::string(name) + "\">";
}

std::string FormatUtils::FormatSpriteValue(std::string_view spriteFormat, std::string_view value, bool spriteAtTheEnd) {
    // One format serves both orders by swapping the arguments, so the flag holds only while each
    // language puts the first placeholder before the second.
    if (spriteAtTheEnd) return Fill(&L::formatGuiValueSprite, {value, spriteFormat});
    return Fill(&L::formatGuiValueSprite, {spriteFormat, value});
}

std::string FormatUtils::FormatTaskPoints(int32_t value) {
    return FormatSpriteValue(TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpritePoints()),
                             IntValue(value), false);
}

// The sprite and number are joined first, so the value-up format wraps both of them.
std::string FormatUtils::FormatUpTaskPoints(int32_t value) { return FormatValueUp(FormatTaskPoints(value)); }

// The minus form is built first and then stands as the value inside the moves format.
std::string FormatUtils::FormatVehiclePenalty(int32_t value) { return FormatValueMoves(FormatValueDown(IntValue(value))); }

std::string FormatUtils::FormatVehiclePenaltyLives(int32_t value) {
    return FormatSpriteValue(TextSpriteFormat(GUISettings::TextSpriteAsset(), GUISettings::TextSpriteHeart()),
                             FormatValueDown(IntValue(value)), true);
}

std::string FormatUtils::FormatVehicleHint(const CostValue& value) {
    // The count must be 1, so coins together with any other reward go to the general text at the
    // end.
    auto single = [&value](MoneyType type, MoneyValue& money) {
        return value.Moneys() == 1 && value.TryGet(Quorvik::Engine::CurrencyValue::Type(type), money) &&
               money.IsValid();
    };
    const std::string asset = GUISettings::TextSpriteAsset();
    MoneyValue money;
    // The season lookup runs only when the coin lookup has failed, so money holds the one that
    // matched.
    if (single(MoneyType::Coins, money) || single(MoneyType::Season, money)) {
        if (money.Precision() > 1) return money.Format(asset, false, true);
        return TextSpriteFormat(asset, money.Currency()->Type());
    }
    return value.Format(asset, false, false, false);
}

// The largest unit that is present picks the branch, and thirdValue adds a third unit only when
// that unit is above 0. So 2 h 5 min 9 s shows all three with thirdValue, and hours and minutes
// without it.
std::string FormatUtils::FormatTime(TimeSpan time, bool thirdValue, bool useSprite) {
    const Components c(time);
    std::string text;
    if (c.days < 1 && c.hours < 1) {
        // A negative span has no component above 0, so it ends up here and shows 0 seconds.
        if (c.minutes < 1)
            text = Fill(&L::formatTimeSeconds, {c.seconds >= 1 ? c.seconds : int64_t{0}});
        else if (c.seconds < 1)
            text = Fill(&L::formatTimeMinutes, {c.minutes});
        else
            text = Fill(&L::formatTimeMinutesSeconds, {c.minutes, c.seconds});
    } else if (c.days < 1) {
        if (c.minutes < 1)
            text = Fill(&L::formatTimeHours, {c.hours});
        else if (thirdValue && c.seconds > 0)
            text = Fill(&L::formatTimeHoursMinutesSeconds, {c.hours, c.minutes, c.seconds});
        else
            text = Fill(&L::formatTimeHoursMinutes, {c.hours, c.minutes});
    } else if (c.hours < 1) {
        // A zero second unit ends the text, whatever the smaller units hold: 1 day 0 h 5 min shows
        // as days alone.
        text = Fill(&L::formatTimeDays, {c.days});
    } else if (thirdValue && c.minutes > 0) {
        text = Fill(&L::formatTimeDaysHoursMinutes, {c.days, c.hours, c.minutes});
    } else {
        text = Fill(&L::formatTimeDaysHours, {c.days, c.hours});
    }
    return TimeSprite(std::move(text), useSprite);
}

std::string FormatUtils::Format4DigitTimer(TimeSpan time, bool useSprite, bool doNotShowSeconds) {
    const Components c(time);
    std::string text;
    // The largest unit present picks the pair, so 1 day 2 h fills in 01 and 02. With
    // doNotShowSeconds, 5 min 45 s shows 05 alone and 45 s shows 00 and 00. A zero or negative
    // span also gives 00 and 00.
    if (c.days >= 1)
        text = Fill(&L::formatTimeDaysHours, {TwoDigits(c.days), TwoDigits(c.hours)});
    else if (c.hours >= 1)
        text = Fill(&L::formatTimeHoursMinutes, {TwoDigits(c.hours), TwoDigits(c.minutes)});
    else if (doNotShowSeconds)
        text = c.minutes > 0 ? Fill(&L::formatTimeMinutes, {TwoDigits(c.minutes)})
                             : Fill(&L::formatTimeMinutesSeconds, {"00", "00"});
    else if (c.minutes < 1)
        text = Fill(&L::formatTimeMinutesSeconds, {"00", c.seconds > 0 ? TwoDigits(c.seconds) : std::string("00")});
    else
        text = Fill(&L::formatTimeMinutesSeconds, {TwoDigits(c.minutes), TwoDigits(c.seconds)});
    return TimeSprite(std::move(text), useSprite);
}

// The value is Real times ten to the power of Grade. Digits are cut off, not rounded, so the text
// never shows more than the size of the amount.
std::string FormatUtils::InfiniteMoneyFormat(const BigValue& bigValue, bool science) {
    const float m = bigValue.Real();
    // The sign is kept apart and the digits come from the absolute value, because remainders of a
    // negative number would be negative too.
    const std::string sign = m < 0.0f ? "-" : "";
    float a = std::fabs(m);
    int32_t p = bigValue.Grade();
    if (p < 0) {
        // A negative grade is folded into the mantissa: 5 at grade -1 becomes 0.5 at grade 0 and
        // reads 0.5.
        a = a * std::pow(10.0f, static_cast<float>(p));
        p = 0;
    }
    // A mantissa outside its normal range must not overflow the digits.
    const float scaled = a * 10000.0f;
    // The limit is the largest float below two to the power of 31. Casting a float beyond the int
    // range is undefined, so the number is pinned to the maximum instead.
    const int32_t n = scaled >= 2147483520.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(scaled);
    // Four decimals are kept as an integer and split: 1.4375 becomes 14375, which gives D 1, then
    // 4, 3, 7 and 5.
    const int32_t D = n / 10000, d1 = n / 1000 % 10, d2 = n / 100 % 10, d3 = n / 10 % 10, d4 = n % 10;
    // The grade moves the decimal point along the same digits: 14375 reads 1.43 at grade 0, 14.37
    // at grade 1 and 143.75 at grade 2.
    auto plain = [&](int32_t grade) {
        if (grade == 0) return Plain(sign, D, d1, d2);
        if (grade == 1) return Plain(sign, n / 1000, d2, d3);
        return Plain(sign, n / 100, d3, d4);
    };
    // Below a thousand neither a letter nor an exponent is used, whatever science says.
    if (p < 3) return plain(p);
    const std::string dot(DelimiterNotation);
    auto digit = [](int32_t d) { return std::to_string(d); };
    if (!science) {
        const auto& letters = LetterNotation();
        // Integer division drops the remainder, so grades 3, 4 and 5 all find K.
        const auto it = letters.find(p / 3 * 3);
        const std::string suffix = it != letters.end() ? it->second : std::string();
        // The remainder tells how many digits stand before the point, and one decimal follows
        // unless it is 0: 14375 reads 1.4K at grade 3, 14.3K at grade 4 and 143.7K at grade 5.
        switch (p % 3) {
            case 0: return sign + digit(D) + (d1 > 0 ? dot + digit(d1) : "") + suffix;
            case 1: return sign + digit(D) + digit(d1) + (d2 > 0 ? dot + digit(d2) : "") + suffix;
            default: return sign + digit(D) + digit(d1) + digit(d2) + (d3 > 0 ? dot + digit(d3) : "") + suffix;
        }
    }
    const std::string exponent = std::string(ScienceNotation) + std::to_string(p);
    // The first decimal is written even when it is 0, to hold the place of the second: 1.0625 at
    // grade 5 reads 1.06E5, while 1.5 takes the next line and reads 1.5E5.
    if (d2 > 0) return sign + digit(D) + dot + digit(d1) + digit(d2) + exponent;
    if (d1 > 0) return sign + digit(D) + dot + digit(d1) + exponent;
    if (n >= 10000) return sign + digit(D) + exponent;
    // A zero mantissa passes all the tests above and is shown as 0 without an exponent.
    return plain(2);
}
