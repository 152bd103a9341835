/*
 * Keeps an ordered list of ad units with their states and mirrors the multipliers into the
 * preferences store as a JSON array. Load takes the stored text through TryRead, which checks size
 * and nesting before it parses, then matches the ids against the registry. Set and Clear change
 * the list and write it back whole through Save and Write, so the stored text follows the list and
 * not the other way round. Load itself adds to the list without writing.
 */
#include "QX/Ads/EarlyInterstitials/EarlyIntersPriceFloorState.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Prefs/Prefs.h"

namespace QX::Ads::EarlyInterstitials {

using Json = nlohmann::ordered_json;
using Tools::AdsDebug;

namespace {

// Nesting of the text's containers, strings skipped; false past `limit`.
bool WithinDepth(std::string_view text, int32_t limit) {
    int32_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // An escaped character is skipped, so in "a\"]" the inner quote does not end the
            // string and the bracket after it is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            // With a limit of 8 the ninth open container stops the scan at once, before the parser
            // has built anything.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // This scan just counts; unbalanced or mismatched brackets are left for the parser to
            // reject.
            --depth;
        }
    }
    return true;
}

// The text with every number that does not fit a double (1e999) written as null, so the JSON
// reader drops that entry instead of the whole text.
std::string NullOverflowingNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            out += c;
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            // The scan is loose on purpose of length, not grammar: a malformed token such as 1-2
            // is taken whole, from_chars stops before its end, and the token is copied unchanged
            // for the parser to refuse.
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                         text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
                ++end;
            double value = 0.0;
            auto [stop, ec] = std::from_chars(text.data() + i, text.data() + end, value);
            // Out of range either way; a negative exponent is an underflow, which reads as 0.
            const auto number = text.substr(i, end - i);
            const auto exponent = number.find_first_of("eE");
            // 1e-999 is reported as out of range just like 1e999, so the sign after the exponent
            // letter tells them apart and the small number stays as written.
            const bool underflow = exponent != std::string_view::npos && exponent + 1 < number.size() &&
                                   number[exponent + 1] == '-';
            const bool overflows = ec == std::errc::result_out_of_range && stop == text.data() + end && !underflow;
            out += overflows ? std::string_view("null") : number;
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

bool EarlyIntersPriceFloorState::TryRead(std::string_view text, std::vector<SaveData>& entries, std::string& error) {
    // Cleared before the checks, so a failed read does not leave entries from an earlier call.
    entries.clear();
    if (text.size() > MaxTextBytes) {
        error = "text of " + std::to_string(text.size()) + " bytes is over the limit of " + std::to_string(MaxTextBytes);
        return false;
    }
    if (!WithinDepth(text, MaxDepth)) {
        error = "text nested deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    const std::string readable = NullOverflowingNumbers(text);
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // and is handled by the next test.
    Json json = Json::parse(readable.begin(), readable.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!json.is_array()) {
        error = "not an array";
        return false;
    }
    for (const auto& item : json) {
        if (!item.is_object()) continue;
        auto id = item.find("AdUnitId");
        auto multiplier = item.find("Multiplier");
        // Integers count as numbers, so a multiplier of 1 reads as 1.0. One that was rewritten to
        // null fails here, which loses that entry and keeps its neighbours.
        if (id == item.end() || !id->is_string() || multiplier == item.end() || !multiplier->is_number()) continue;
        const double value = multiplier->get<double>();
        if (!std::isfinite(value)) continue;
        entries.push_back({id->get<std::string>(), value});
    }
    return true;
}

std::string EarlyIntersPriceFloorState::Write(const std::vector<SaveData>& entries) {
    Json json = Json::array();
    for (const auto& entry : entries) json.push_back(Json{{"AdUnitId", entry.AdUnitId}, {"Multiplier", entry.Multiplier}});
    // Compact output, such as [{"AdUnitId":"a","Multiplier":0.5}]. The replace handler substitutes
    // invalid UTF-8 in an id, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void EarlyIntersPriceFloorState::Load(const AdUnits& adUnits) {
    if (!Vantor::Prefs::HasKey(Key)) return;
    std::vector<SaveData> saved;
    std::string error;
    if (!TryRead(Vantor::Prefs::GetString(Key), saved, error)) {
        AdsDebug::LogError("[EarlyInterstitials] Saved units states not read (" + error + "); starting without discounts.");
        return;
    }
    std::string lines;
    for (const auto& entry : saved) {
        auto unit = adUnits.FindUnit(entry.AdUnitId);
        // The first entry for a unit wins: saved multipliers 0.9 and then 0.5 for the same unit
        // give 0.9. A state already in the list also stays. Ids the registry does not know are
        // skipped, and disappear from the store at the next Save.
        if (!unit || Contains(*unit)) continue;
        states_.emplace_back(unit, UnitState{std::nullopt, entry.Multiplier});
    }
    for (const auto& [unit, state] : states_)
        lines += "\n" + unit->AdUnitId() + " — multiplier=" + Quorvik::Engine::StringExtension::ExtToString(state.Multiplier);
    // Drops the leading newline; the empty case is tested because substr(1) on an empty string
    // throws.
    AdsDebug::Log("[EarlyInterstitials] Loaded units states.\n" + (lines.empty() ? lines : lines.substr(1)));
}

// Replaces the state in place, so a known unit keeps its position, and appends a new one. A null
// unit is ignored without a save, which lets the other methods dereference the listed units.
void EarlyIntersPriceFloorState::Set(const std::shared_ptr<Providers::IAdUnit>& unit, const UnitState& state) {
    if (!unit) return;
    bool found = false;
    for (auto& entry : states_)
        if (entry.first == unit) {
            entry.second = state;
            found = true;
        }
    if (!found) states_.emplace_back(unit, state);
    Save();
}

// Matches by object address, not by id; on false the caller's state is left untouched.
bool EarlyIntersPriceFloorState::TryGet(const Providers::IAdUnit& unit, UnitState& state) const {
    for (const auto& entry : states_)
        if (entry.first.get() == &unit) {
            state = entry.second;
            return true;
        }
    return false;
}

bool EarlyIntersPriceFloorState::Contains(const Providers::IAdUnit& unit) const {
    UnitState ignored;
    return TryGet(unit, ignored);
}

void EarlyIntersPriceFloorState::Clear() {
    // Saving the emptied list stores an empty array, so a later Load finds the key but adds
    // nothing.
    states_.clear();
    Save();
}

void EarlyIntersPriceFloorState::Save() const {
    std::vector<SaveData> entries;
    for (const auto& [unit, state] : states_) entries.push_back({unit->AdUnitId(), state.Multiplier});
    Vantor::Prefs::SetString(Key, Write(entries));
    Vantor::Prefs::Save();
}

}  // namespace QX::Ads::EarlyInterstitials
