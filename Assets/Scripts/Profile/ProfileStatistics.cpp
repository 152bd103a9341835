/*
 * Keeps the player's counters in a keyed record and turns its raw JSON values into bounded
 * numbers, times and flags. Loading drops known keys of the wrong kind, repairs the first session
 * and the level, wraps the record and then merges old guide preferences into it. Counters are read
 * from and written to the record directly, while play time is held apart: the saved totals are
 * read once at construction, Update gathers the current run beside them, and ToData writes the
 * sums back. LaunchSession has to run before the tutorial setters, because their marks copy the
 * session count and time it stores.
 */
#include "Assets/Scripts/Profile/ProfileStatistics.h"

#include <algorithm>
#include <limits>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/FeatureSections.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

// Kept as int32_t; the clamps below name int64_t explicitly so that the comparison is made in 64
// bits.
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

// Narrows by clamping instead of wrapping: 3000000000 becomes 2147483647, where a bare cast would
// give a negative counter.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), MaxInt));
}

// The known keys by JSON kind; a value of another kind is logged at load and then reads as absent.
enum class Kind { Number, Flag, Text, Object };
// A key without a row here passes the load unchecked, so a new counter needs its row for a value
// of the wrong kind to be dropped.
constexpr struct {
    const char* key;
    Kind kind;
} Keys[] = {
    {"timestampFirstSession", Kind::Number}, {"timestampLastSession", Kind::Number},
    {"levelsProgression", Kind::Number},     {"levelsHard", Kind::Number},
    {"levelsSuperHard", Kind::Number},       {"levelsChallenge", Kind::Number},
    {"countSessions", Kind::Number},         {"secondsOnline", Kind::Number},
    {"secondsOffline", Kind::Number},        {"carsMoved", Kind::Number},
    {"coinsEarned", Kind::Number},           {"coinsMoneyEarned", Kind::Text},
    {"hintsEarned", Kind::Number},           {"sirensEarned", Kind::Number},
    {"tutorialCheckpoint", Kind::Text},      {"tutorialCheckpointSession", Kind::Number},
    {"tutorialCheckpointTimestamp", Kind::Number}, {"tutorialPass", Kind::Flag},
    {"tutorialPassSession", Kind::Number},   {"tutorialPassTimestamp", Kind::Number},
    {"tutorialFeature", Kind::Text},         {"tutorialFeatureSession", Kind::Number},
    {"tutorialFeatureTimestamp", Kind::Number}, {"calendarDay", Kind::Number},
    {"calendarDayClaimed", Kind::Flag},      {"calendarBeginDate", Kind::Number},
    {"claimedProgressGifts", Kind::Number},  {"racesJoined", Kind::Number},
    {"seenFeature", Kind::Text},             {"guidedFeature", Kind::Text},
    {"infoPresentableFeature", Kind::Text},  {"luckyBoxShownLevel", Kind::Number},
    {DataStatistics::Ranks, Kind::Object},   {DataStatistics::ProposalsBoosts, Kind::Object},
};

bool OfKind(const JsonValue& value, Kind kind) {
    switch (kind) {
        case Kind::Number: return value.IsNumber();
        case Kind::Flag: return value.IsBoolean();
        case Kind::Text: return value.IsString();
        case Kind::Object: return value.IsObject();
    }
    return false;
}

// A span counts 10000000 ticks per second. The clamp comes before the multiplication, so the
// product cannot overflow: anything above 922337203685 seconds is cut to that.
TimeSpan Seconds(int64_t seconds) {
    constexpr int64_t limit = std::numeric_limits<int64_t>::max() / 10000000;
    return TimeSpan(std::clamp<int64_t>(seconds, -limit, limit) * 10000000);
}

// a + b, or false when the sum does not fit.
bool TryAdd(TimeSpan a, TimeSpan b, TimeSpan& sum) {
    // The builtin returns true on overflow. In that case sum is left untouched, which lets callers
    // keep their previous value, and since a is passed by value it may be the same variable as
    // sum.
    int64_t ticks = 0;
    if (__builtin_add_overflow(a.count(), b.count(), &ticks)) return false;
    sum = TimeSpan(ticks);
    return true;
}

}  // namespace

// Repairs are written into the passed record itself, and the section then shares that record
// instead of copying it.
std::shared_ptr<ProfileStatistics> ProfileStatistics::New(StackLog& errors, const std::shared_ptr<DataStatistics>& dto) {
    if (JsonClass<void>::IsNullOrInvalid(dto.get())) {
        errors.Log("DataStatistics corrupted");
        return New(errors, DateGlobal::UtcNow(), 1);
    }
    auto& dictionary = dto->Dictionary();
    // The loop walks the fixed table and not the dictionary, so removing a key inside it is
    // harmless to the iteration. A JSON null is left in place without a log entry.
    for (const auto& [key, kind] : Keys) {
        const JsonValue* value = dictionary.Find(key);
        if (value && !value->IsNull() && !OfKind(*value, kind)) {
            errors.Log(std::string("DataStatistics corrupted key <") + key + ">");
            dictionary.Remove(key);
        }
    }
    // Comes after the kind check, so a timestamp stored as text has already been removed and is
    // judged as an absent one. 1577836799 is raised to the limit; 1577836800 stays.
    if (dto->Long("timestampFirstSession") < EarliestTimestamp) {
        errors.Log("DataStatistics corrupted span");
        dto->SetLong("timestampFirstSession", EarliestTimestamp);
    }
    if (dto->Long("levelsProgression") < 1) {
        errors.Log("DataStatistics corrupted level");
        dto->SetLong("levelsProgression", 1);
    }
    auto section = std::make_shared<ProfileStatistics>(dto);
    // Needs the finished section, as it reads and writes the guided features through the
    // container.
    section->MigrateGuides();
    return section;
}

// The date, span and timestamp overloads form a chain, each converting its argument and handing it
// on, so a date also gets the lower bound of the span overload.
std::shared_ptr<ProfileStatistics> ProfileStatistics::New(StackLog& errors, DateTime date, int32_t progress) {
    return New(errors, DateUtils::ExtUnixTime(date), progress);
}

std::shared_ptr<ProfileStatistics> ProfileStatistics::New(StackLog& errors, TimeSpan span, int32_t progress) {
    if (span < Seconds(EarliestTimestamp)) {
        errors.Log("DataStatistics span");
        span = Seconds(EarliestTimestamp);
    }
    // Fractions of a second are dropped here; the cast to int64_t selects the timestamp overload.
    return New(errors, static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(span).count()), progress);
}

std::shared_ptr<ProfileStatistics> ProfileStatistics::New(StackLog& errors, int64_t timestamp, int32_t progress) {
    if (progress < 1) {
        errors.Log("DataStatistics level");
        progress = 1;
    }
    return std::make_shared<ProfileStatistics>(std::make_shared<DataStatistics>(timestamp, progress));
}

// The parameter hides the member and has been moved from by the time the totals are read, hence
// this->container. It also relies on container being declared before the two totals in the class,
// since members are initialised in declaration order.
ProfileStatistics::ProfileStatistics(std::shared_ptr<DataStatistics> container)
    : container(std::move(container)),
      timeOnline(Seconds(this->container->Long("secondsOnline"))),
      timeOffline(Seconds(this->container->Long("secondsOffline"))) {}

void ProfileStatistics::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    TimeSpan& total = offline ? timeCurrentOffline : timeCurrentOnline;
    // The result is ignored on purpose: a delta that would overflow is skipped and the total keeps
    // its value.
    TryAdd(total, delta, total);
}

// The current run is not folded into the loaded totals, so repeated saves do not count it twice:
// with 100 s loaded, a save after 20.9 s writes 120 and one after 30 s writes 130. A sum that
// overflows leaves the stored value alone. The live record is returned, not a copy.
std::shared_ptr<DataStatistics> ProfileStatistics::ToData() {
    TimeSpan sum{};
    if (TryAdd(timeOnline, timeCurrentOnline, sum))
        container->SetLong("secondsOnline", std::chrono::duration_cast<std::chrono::seconds>(sum).count());
    if (TryAdd(timeOffline, timeCurrentOffline, sum))
        container->SetLong("secondsOffline", std::chrono::duration_cast<std::chrono::seconds>(sum).count());
    return container;
}

// Saturates on reading only; the record keeps its wider value until a setter replaces it.
int32_t ProfileStatistics::Int(std::string_view key) const { return Saturate(container->Long(key)); }

int32_t ProfileStatistics::CountSessions() const { return Int("countSessions"); }

DateTime ProfileStatistics::DateSessionLast() const {
    return DateUtils::ExtUnixTimestamp(container->Long("timestampLastSession"));
}

TimeSpan ProfileStatistics::TimeSessionsOnline() const {
    TimeSpan sum{};
    // If the sum does not fit, the total loaded at construction is returned alone.
    return TryAdd(timeOnline, timeCurrentOnline, sum) ? sum : timeOnline;
}

TimeSpan ProfileStatistics::TimeSessionsOffline() const {
    TimeSpan sum{};
    return TryAdd(timeOffline, timeCurrentOffline, sum) ? sum : timeOffline;
}

void ProfileStatistics::LaunchSession(DateTime date) {
    container->SetLong("timestampLastSession", DateUtils::ExtUnixTimestamp(date));
    // At 2147483647 the count stays there, and a negative saved count such as -5 becomes 0.
    container->SetLong("countSessions", static_cast<int64_t>(Add(CountSessions(), 1)));
}

// The prefix "tutorialPass" writes "tutorialPassSession" and "tutorialPassTimestamp", names that
// must match the key table. The time stored is the one LaunchSession set, not the moment of the
// mark.
void ProfileStatistics::Mark(const std::string& prefix) {
    container->SetLong(prefix + "Session", CountSessions());
    container->SetLong(prefix + "Timestamp", container->Long("timestampLastSession"));
}

// A write of false renews the mark just as true does.
void ProfileStatistics::TutorialPass(bool value) {
    container->SetBool("tutorialPass", value);
    Mark("tutorialPass");
}

void ProfileStatistics::TutorialCheckpoint(const std::string& value) {
    container->SetText("tutorialCheckpoint", value);
    Mark("tutorialCheckpoint");
}

void ProfileStatistics::TutorialFeature(const std::string& value) {
    container->SetText("tutorialFeature", value);
    Mark("tutorialFeature");
}

DateTime ProfileStatistics::CalendarBeginDate() const {
    return DateUtils::ExtUnixTimestamp(container->Long("calendarBeginDate"));
}

void ProfileStatistics::SetLevel(const std::string& key, int32_t value) { container->SetLong(key, std::max(value, 1)); }

void ProfileStatistics::LevelsProgression(int32_t value) {
    SetLevel("levelsProgression", value);
    // Raised on each write, even of an equal value, and with the stored level: writing 0 raises 1.
    LevelProgressUpdated.Raise(LevelsProgression());
}

int32_t ProfileStatistics::LevelsCount() const {
    // Widening the first operand makes the whole sum 64-bit, so four counters at the limit add up
    // correctly before being clamped.
    return Saturate(static_cast<int64_t>(LevelsProgression()) + LevelsHard() + LevelsSuperHard() + LevelsChallenge());
}

// A negative amount subtracts with a floor of 0: Add(3, -10) gives 0.
int32_t ProfileStatistics::Add(int32_t total, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(total) + amount, 0, MaxInt));
}

bool ProfileStatistics::IsFeatureOpen(FeatureType type) const {
    // Without this line None would count as open, because masking with zero always equals zero.
    // For a combined type, each of its bits has to be open.
    if (type == FeatureType::None) return false;
    return (ProgressSettings::OpenFeature(LevelsProgression()) & type) == type;
}

bool ProfileStatistics::IsFeatureOpenAndSeen(FeatureType type) const {
    return IsFeatureOpen(type) && (SeenFeature() & type) == type;
}

void ProfileStatistics::ClaimedProgressGifts(int32_t value) {
    container->SetLong("claimedProgressGifts", value);
    // Raised after the write, so a listener that asks LevelHasGift gets the new answer.
    OnProgressGiftChange.Raise();
}

bool ProfileStatistics::LevelHasGift(int32_t level) const {
    // The claimed value is a high-water mark: at 5, levels up to 5 have no gift left and level 6
    // goes on to the settings check. Claiming a higher level first would also close the lower
    // ones.
    return ClaimedProgressGifts() < level && FeatureSections::LevelGift(level);
}

// Runs on each load of a saved record. It only adds bits and leaves the preferences in place, so a
// second run changes nothing and skips the write.
void ProfileStatistics::MigrateGuides() {
    FeatureType guided = GuidedFeature();
    const FeatureType before = guided;
    // The flag members from the lowest bit up.
    for (const FeatureType flag : EnumUtils::Values<FeatureType>()) {
        if (flag == FeatureType::None) continue;
        if (PlayerPrefsUtils::GetBool("gui.button.feature.animate." + EnumUtils::Name(flag), false)) guided = guided | flag;
    }
    if (guided != before) GuidedFeature(guided);
}
