/*
 * Parses the age rules from JSON and provides the text forms and comparisons of their types. Read
 * checks the size, parses with a depth limit, then fills a local config through ReadRegion and
 * ReadDefaults, which convert values with Member and Sources. A bad value at any level throws
 * through Fail, and Read turns the exception into Invalid with its message. Field names match in
 * any ASCII case, and unknown ones are skipped.
 */
#include "QX/Privacy/AgeRestrictionsConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace QX::Privacy {
namespace {

using Json = nlohmann::json;

// Changes ASCII letters only and does not depend on the locale; other bytes pass through.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameText(std::string_view left, std::string_view right) {
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return Upper(a) == Upper(b); });
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to cut from, and substr at npos would throw.
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// At most nine characters, sign included, so value cannot overflow. A longer run of digits is not
// taken as a number. After false, value may hold a partial result.
bool Digits(const std::string& text, int64_t& value) {
    if (text.empty() || text.size() > 9) return false;
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at == text.size()) return false;
    value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
    }
    if (text[0] == '-') value = -value;
    return true;
}

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

// An enumeration member by name (any case) or number, within [0, max].
template <class E, std::size_t N>
E Member(const Json& value, const char* const (&names)[N], const std::string& field) {
    // A name's position in the list is its number: with GroupNames, "c", "3" and 3 all give 3.
    int64_t number = -1;
    if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_string()) {
        const std::string text = Trim(value.get<std::string>());
        int64_t digits = 0;
        bool known = Digits(text, digits);
        if (known) number = digits;
        for (std::size_t i = 0; i < N && !known; ++i)
            if (SameText(text, names[i])) {
                number = static_cast<int64_t>(i);
                known = true;
            }
        if (!known) Fail(field + ": unknown value \"" + value.get<std::string>() + "\"");
    } else {
        Fail(field + ": not a name or a number");
    }
    // Checks JSON numbers and numbers in text alike; with five names, 4 passes and 5 fails.
    if (number < 0 || number >= static_cast<int64_t>(N)) Fail(field + ": value " + std::to_string(number) + " out of range");
    return static_cast<E>(number);
}

// Takes a number or a comma-separated list: "Jurisdiction, GeoIp" gives 1 | 2 = 3. Repeating a
// flag changes nothing, while an empty part, as after the comma in "GeoIp,", fails.
EligibilitySource Sources(const Json& value, const std::string& field) {
    int64_t bits = 0;
    if (value.is_number_integer()) {
        bits = value.get<int64_t>();
    } else if (value.is_string()) {
        const std::string whole = value.get<std::string>();
        int64_t digits = 0;
        if (Digits(Trim(whole), digits)) {
            bits = digits;
        } else {
            std::size_t at = 0;
            while (true) {
                const auto comma = whole.find(',', at);
                const std::string part = Trim(std::string_view(whole).substr(at, comma == std::string::npos ? std::string::npos : comma - at));
                if (SameText(part, "Jurisdiction")) bits |= 1;
                else if (SameText(part, "GeoIp")) bits |= 2;
                else if (!SameText(part, "None")) Fail(field + ": unknown flag \"" + part + "\"");
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
        }
    } else {
        Fail(field + ": not flag names or a number");
    }
    // 3 is both known flags together, so a higher number would carry an unknown bit.
    if (bits < 0 || bits > 3) Fail(field + ": flags " + std::to_string(bits) + " out of range");
    return static_cast<EligibilitySource>(bits);
}

// The order matters: Member turns a position into the enum value, and Name turns the value back
// into a position.
const char* const GroupNames[] = {"Unknown", "A", "B", "C", "D"};
const char* const ModeNames[] = {"Allowed", "Blocked"};

AgeTreatmentGroup Group(const Json& value, const std::string& field) { return Member<AgeTreatmentGroup>(value, GroupNames, field); }
RestrictionMode Mode(const Json& value, const std::string& field) { return Member<RestrictionMode>(value, ModeNames, field); }

// Fields that the document leaves out keep the value region had on entry.
void ReadRegion(const Json& json, const std::string& key, AgeRestrictionsConfig::RegionRestrictions& region) {
    if (!json.is_object()) Fail("Regions." + key + ": not an object");
    for (const auto& [name, value] : json.items()) {
        const std::string field = "Regions." + key + "." + name;
        if (SameText(name, "EligibilitySources")) region.EligibilitySources = Sources(value, field);
        else if (SameText(name, "AppEntry")) region.AppEntry = Group(value, field);
        else if (SameText(name, "TargetedAds")) region.TargetedAds = Group(value, field);
        else if (SameText(name, "AdjustCoppa")) region.AdjustCoppa = Group(value, field);
    }
}

void ReadDefaults(const Json& json, AgeTreatment& defaults) {
    if (!json.is_object()) Fail("Defaults: not an object");
    for (const auto& [name, value] : json.items()) {
        const std::string field = "Defaults." + name;
        if (SameText(name, "AppEntry")) defaults.AppEntry = Mode(value, field);
        else if (SameText(name, "TargetedAds")) defaults.TargetedAds = Mode(value, field);
        else if (SameText(name, "AdjustCoppa")) defaults.AdjustCoppa = Mode(value, field);
    }
}

}  // namespace

// The range test guards the array access against a number cast to the enum from outside.
std::string_view Name(AgeTreatmentGroup group) {
    const auto index = static_cast<int32_t>(group);
    return index >= 0 && index <= 4 ? GroupNames[index] : "Unknown";
}

std::string_view Name(RestrictionMode mode) { return mode == RestrictionMode::Blocked ? "Blocked" : "Allowed"; }

std::string Name(EligibilitySource source) {
    const auto bits = static_cast<int32_t>(source);
    if (bits == 1) return "Jurisdiction";
    if (bits == 2) return "GeoIp";
    if (bits == 3) return "Jurisdiction, GeoIp";
    return std::to_string(bits);
}

// Compares with bits, not with 0, so a combined source needs all its flags. None is contained in
// every value.
bool HasSource(EligibilitySource sources, EligibilitySource source) {
    const auto bits = static_cast<int32_t>(source);
    return (static_cast<int32_t>(sources) & bits) == bits;
}

std::string AgeTreatment::ToString() const {
    return "{AppEntry: " + std::string(Name(AppEntry)) + ", TargetedAds: " + std::string(Name(TargetedAds)) +
           ", AdjustCoppa: " + std::string(Name(AdjustCoppa)) + "}";
}

// Bytes compare as unsigned, so the order is the same whether char is signed or not. Keys such as
// "us" and "US" count as equal and share one map entry.
bool CaseInsensitiveLess::operator()(const std::string& left, const std::string& right) const {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) { return static_cast<unsigned char>(Upper(a)) < static_cast<unsigned char>(Upper(b)); });
}

AgeRestrictionsConfig::ReadResult AgeRestrictionsConfig::Read(std::string_view text, AgeRestrictionsConfig& out,
                                                              std::string& error) {
    error.clear();
    if (text.size() > MaxBytes) {
        error = "document over " + std::to_string(MaxBytes) + " bytes";
        return ReadResult::Invalid;
    }
    try {
        // An exception from this callback stops the parse and reaches the catch below; returning
        // true keeps the parsed value.
        const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > MaxDepth) Fail("nested deeper than " + std::to_string(MaxDepth));
            return true;
        });
        if (json.is_null()) return ReadResult::Null;
        if (!json.is_object()) Fail("not an object");
        AgeRestrictionsConfig read;
        for (const auto& [name, value] : json.items()) {
            if (SameText(name, "Regions")) {
                if (!value.is_object()) Fail("Regions: not an object");
                // If the document spells this name twice in different case, the later section
                // replaces the earlier one instead of merging with it.
                read.Regions.clear();
                for (const auto& [key, region] : value.items()) {
                    RegionRestrictions restrictions;
                    ReadRegion(region, key, restrictions);
                    // For keys that differ only in case, the later values win under the first
                    // key's spelling.
                    read.Regions[key] = restrictions;
                }
            } else if (SameText(name, "Defaults")) {
                read.Defaults = AgeTreatment();
                ReadDefaults(value, read.Defaults);
            }
        }
        // Assigned only after the whole document has been read, so a failure halfway leaves the
        // caller's config as it was.
        out = std::move(read);
        return ReadResult::Read;
    } catch (const std::exception& e) {
        error = e.what();
        return ReadResult::Invalid;
    }
}

}  // namespace QX::Privacy
