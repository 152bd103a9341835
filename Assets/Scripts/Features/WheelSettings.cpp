/*
 * Fills the wheel's tables by two routes, a sheet import that parses each row with TryParse and
 * stored JSON read through JsonFields and ReadAsset, and then answers lookups on them. The Value
 * accessors fetch one table of the registered asset, and the sequence and reward lookups search it
 * by row number through SettingUtils. A spin goes from a position to its scripted segment in
 * SegmentSequence, and from that segment to money in RewardSegment or to a picture in
 * SpecialSegment. A failed lookup gives 0, an empty value or false.
 */
#include "Assets/Scripts/Features/WheelSettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Setting/SettingUtils.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

// The lambda picks one table out of the asset, and Read hands on a const reference, so it makes no
// copy of its own per query.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<WheelSettings>(field, SettingAsset::CodeType::Local);
}

// These two give SettingUtils the number a row is ordered and searched by, so the same range and
// clamp helpers serve both row types.
int32_t SequenceNumber(const WheelSettings::SetupSequence& row) { return row.number; }
int32_t RewardNumber(const WheelSettings::SetupReward& row) { return row.segment; }

// A sprite by its name; null or an empty name for none.
bool SpriteOf(const SettingAsset::Json& v, GUISettings::Sprite& sprite) {
    // Null succeeds without touching sprite, so the caller must pass in a fresh one; ReadAsset
    // does, as each row starts from a new item.
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    const std::string name = v.get<std::string>();
    sprite = name.empty() ? nullptr : std::make_shared<Vantor::Sprite>(Vantor::Sprite{name, {}});
    return true;
}

// Takes an enum as its integer or as its name. Null is neither and fails, which makes the enum a
// required key in the rows that ReadAsset reads.
template <typename T>
bool EnumOf(const SettingAsset::Json& v, T& value) {
    if (v.is_number_integer()) {
        value = static_cast<T>(v.get<int32_t>());
        return true;
    }
    return v.is_string() && EnumUtils::TryParse(v.get<std::string>(), value);
}

}  // namespace

// The cells are taken in order from a copy, since the line itself is const. The first cell that
// fails stops the chain, and the later fields keep their former values.
bool WheelSettings::Setup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, freeSpinCount) && L::ExtLineFirst(&r, freeSpinTimeSec);
}

void WheelSettings::Setup::JsonFields(JsonAttribute::Table<Setup>& t) {
    t.Json("freeSpinCount", &Setup::freeSpinCount);
    t.Json("freeSpinTimeSec", &Setup::freeSpinTimeSec);
}

bool WheelSettings::SetupReward::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Cleared first because a line of three cells never reaches the last read, and a row parsed
    // again would otherwise keep its earlier special.
    special.clear();
    // The special's cell may be left off when it is empty.
    return L::ExtLineFirst(&r, segment) && L::ExtLineFirst(&r, rewardType) && L::ExtLineFirst(&r, rewardValue) &&
           (r.empty() || L::ExtLineFirst(&r, special));
}

void WheelSettings::SetupReward::JsonFields(JsonAttribute::Table<SetupReward>& t) {
    t.Json("segment", &SetupReward::segment);
    // The enum goes through the JsonEnum converter, while the plain numbers and the text need
    // none.
    t.Json<JsonEnum<MoneyType>>("rewardType", &SetupReward::rewardType);
    t.Json("rewardValue", &SetupReward::rewardValue);
    t.Json("special", &SetupReward::special);
}

bool WheelSettings::SetupSequence::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, number) && L::ExtLineFirst(&r, segment);
}

void WheelSettings::SetupSequence::JsonFields(JsonAttribute::Table<SetupSequence>& t) {
    t.Json("number", &SetupSequence::number);
    t.Json("segment", &SetupSequence::segment);
}

// The base type is registered before the type that names it as its base. The static runs the
// lambda once, and later calls return the stored result.
bool WheelSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<WheelSettings, AbstractSettings>("WheelSettings", "WheelSettings");
    }();
    return once;
}

bool WheelSettings::ReadAsset(const Json& data, std::string& error) {
    if (!SettingAsset::ReadAsset(data, error)) return false;
    // A missing key or one that is not an array is skipped, so an asset without sprites still
    // loads.
    if (const auto sprites = data.find("setupSprites"); sprites != data.end() && sprites->is_array()) {
        for (const auto& row : *sprites) {
            SetupSprite item;
            // An absent key reads as null: EnumOf refuses it, SpriteOf takes it as no sprite. The
            // object test must come first, because value() works on objects only.
            if (!row.is_object() || !EnumOf(row.value("type", Json()), item.type) || !SpriteOf(row.value("icon", Json()), item.icon)) {
                error = "A wheel sprite row needs its money type and icon";
                return false;
            }
            setupSprites.push_back(std::move(item));
        }
    }
    if (const auto specials = data.find("setupSpecials"); specials != data.end() && specials->is_array()) {
        for (const auto& row : *specials) {
            SetupSpecial item;
            // A row that is not an object leaves the identifier null, so the string test below
            // fails before value() is reached on that row.
            const Json identifier = row.is_object() ? row.value("identifier", Json()) : Json();
            if (!identifier.is_string() || !EnumOf(row.value("type", Json()), item.type) ||
                !SpriteOf(row.value("sprite", Json()), item.sprite)) {
                error = "A wheel special row needs its identifier, vehicle type and sprite";
                return false;
            }
            item.identifier = identifier.get<std::string>();
            setupSpecials.push_back(std::move(item));
        }
    }
    return true;
}

// The sprite and special lists are left out here because ReadAsset reads them itself.
void WheelSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("rewards", &rewards);
    m.emplace_back("sequenceFrees", &sequenceFrees);
    m.emplace_back("sequenceAds", &sequenceAds);
    AbstractSettings::SettingsMembers(m);
}

const WheelSettings::Setup& WheelSettings::ValueSetup() {
    // The auto& return type matters in these lambdas: without it they would return a copy of the
    // table instead of the asset's own.
    return Read([](WheelSettings& a) -> auto& { return a.setup; });
}
const std::vector<WheelSettings::SetupReward>& WheelSettings::ValueRewards() {
    return Read([](WheelSettings& a) -> auto& { return a.rewards; });
}
const std::vector<WheelSettings::SetupSequence>& WheelSettings::ValueSequencesFrees() {
    return Read([](WheelSettings& a) -> auto& { return a.sequenceFrees; });
}
const std::vector<WheelSettings::SetupSequence>& WheelSettings::ValueSequencesAds() {
    return Read([](WheelSettings& a) -> auto& { return a.sequenceAds; });
}
// Returns a copy, unlike the table accessors above, and an empty list when the asset is not found.
std::vector<WheelSettings::SetupSprite> WheelSettings::ValueSetupSprites() {
    WheelSettings* asset = nullptr;
    return SettingGlobal::Is<WheelSettings>(asset) ? asset->setupSprites : std::vector<SetupSprite>();
}
std::vector<WheelSettings::SetupSpecial> WheelSettings::ValueSetupSpecials() {
    WheelSettings* asset = nullptr;
    return SettingGlobal::Is<WheelSettings>(asset) ? asset->setupSpecials : std::vector<SetupSpecial>();
}

int32_t WheelSettings::FreeSpinCount() { return std::max(ValueSetup().freeSpinCount, 0); }

TimeSpan WheelSettings::FreeSpinTime() {
    const float seconds = ValueSetup().freeSpinTimeSec;
    // A year bounds the span, so a huge authored value cannot overflow it.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return TimeSpan{0};
    // 366 days are 31,622,400 seconds, far inside the range of a 64-bit tick count.
    const double bounded = std::min(static_cast<double>(seconds), 366.0 * 86400.0);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(bounded));
}

int32_t WheelSettings::NextSequenceFree(int32_t position) { return NextSequence(position, ValueSequencesFrees()); }
int32_t WheelSettings::NextSequenceAds(int32_t position) { return NextSequence(position, ValueSequencesAds()); }
int32_t WheelSettings::SegmentSequenceFree(int32_t position) { return SegmentSequence(position, ValueSequencesFrees()); }
int32_t WheelSettings::SegmentSequenceAds(int32_t position) { return SegmentSequence(position, ValueSequencesAds()); }

// With rows numbered 1 to 3, position 1 leads to 2, and position 3 asks for 4, which wraps round
// to 1.
int32_t WheelSettings::NextSequence(int32_t position, const std::vector<SetupSequence>& sequences) {
    // The last 32-bit position goes on at the first row rather than overflowing.
    const int32_t next = position == INT32_MAX ? SettingUtils::RangeValue(sequences, SequenceNumber).first
                                               : SettingUtils::RepeatValue(sequences, SequenceNumber, position + 1);
    SetupSequence row;
    return SettingUtils::ClampMatch(sequences, SequenceNumber, next, row) ? row.number : 0;
}

int32_t WheelSettings::SegmentSequence(int32_t position, const std::vector<SetupSequence>& sequences) {
    SetupSequence row;
    return SettingUtils::ClampMatch(sequences, SequenceNumber, position, row) ? row.segment : 0;
}

int32_t WheelSettings::Segments() {
    const auto& rows = ValueRewards();
    if (rows.empty()) return 0;
    // The second value of the range is its largest number; the floor keeps rows numbered below 0
    // from giving a negative count.
    return std::max(SettingUtils::RangeValue(rows, RewardNumber).second, 0);
}

// The segment is clamped like a sequence position, so with rows 1 to 8 a request for 9 reads row
// 8.
bool WheelSettings::Segment(int32_t segment, SetupReward& row) {
    return SettingUtils::ClampMatch(ValueRewards(), RewardNumber, segment, row);
}

MoneyValue WheelSettings::RewardSegment(int32_t segment) {
    SetupReward row;
    // A row of type None may exist just to carry a special, and it pays nothing.
    if (!Segment(segment, row) || row.rewardType == MoneyType::None) return MoneyValue::None();
    return MoneyValue::New(row.rewardType, row.rewardValue);
}

bool WheelSettings::SpecialSegment(int32_t segment, SetupSpecial& special) {
    // Reset first, so that a false result leaves no picture from an earlier call.
    special = SetupSpecial();
    SetupReward row;
    if (!Segment(segment, row) || row.special.empty()) return false;
    // The reward row holds just the identifier, which is looked up here in the editor's list; the
    // first match wins.
    for (const SetupSpecial& item : ValueSetupSpecials())
        if (item.identifier == row.special) {
            special = item;
            return true;
        }
    return false;
}

// Null means either that no row has the type or that its row was stored without an icon.
GUISettings::Sprite WheelSettings::RewardIcon(MoneyType type) {
    for (const SetupSprite& item : ValueSetupSprites())
        if (item.type == type) return item.icon;
    return nullptr;
}

void WheelSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // The group only decides whether the four tables are imported; they are read from the whole
    // sheet by a two-part key. The base import runs either way.
    if (sheet.GroupSheet("WHEEL", group) && group) {
        ImportSheetTableAsLine(sheet, Key("WHEEL", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("WHEEL", "REWARDS"), rewards);
        ImportSheetTableAsLine(sheet, Key("WHEEL", "SEQUENCE-FREE"), sequenceFrees);
        ImportSheetTableAsLine(sheet, Key("WHEEL", "SEQUENCE-ADS"), sequenceAds);
    }
    AbstractSettings::ImportSheet(sheet);
}
