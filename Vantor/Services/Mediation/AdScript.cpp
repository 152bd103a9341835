/*
 * Translates ad script words to kinds and back, and keeps a lock-guarded table of scripts by ad
 * unit with an optional default. Find prefers a unit's own script to the default. Set and
 * SetDefault store under the lock, then call the registered change callback after releasing it.
 */
#include "Vantor/Services/Mediation/AdScript.h"

#include <utility>

namespace Vantor {

namespace {
// Shared by parsing and naming, so a new kind needs just one row for both directions.
constexpr struct {
    AdScript::Kind kind;
    const char* name;
} Kinds[] = {{AdScript::Kind::Fill, "fill"},       {AdScript::Kind::NoFill, "nofill"},
             {AdScript::Kind::Offline, "offline"}, {AdScript::Kind::Never, "never"},
             {AdScript::Kind::Dismiss, "dismiss"}, {AdScript::Kind::ShowFail, "showfail"}};
}  // namespace

// Matches the exact lower-case word. On failure kind keeps its previous value.
bool AdScript::TryParseKind(const std::string& word, Kind& kind) {
    for (const auto& entry : Kinds)
        if (word == entry.name) {
            kind = entry.kind;
            return true;
        }
    return false;
}

const char* AdScript::Name(Kind kind) {
    for (const auto& entry : Kinds)
        if (entry.kind == kind) return entry.name;
    return "fill";
}

void AdScriptTable::Set(const std::string& unitId, AdScript script) {
    {
        std::lock_guard guard(lock_);
        units_[unitId] = script;
    }
    // Called on a copy with the lock released, so the callback may use Find or Set without
    // deadlocking.
    if (auto changed = Changed()) changed();
}

void AdScriptTable::SetDefault(std::optional<AdScript> script) {
    {
        std::lock_guard guard(lock_);
        default_ = script;
    }
    if (auto changed = Changed()) changed();
}

// Replaces the earlier callback; an empty function turns notification off.
void AdScriptTable::OnChanged(std::function<void()> changed) {
    std::lock_guard guard(lock_);
    changed_ = std::move(changed);
}

std::function<void()> AdScriptTable::Changed() const {
    std::lock_guard guard(lock_);
    return changed_;
}

std::optional<AdScript> AdScriptTable::Find(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    auto it = units_.find(unitId);
    if (it != units_.end()) return it->second;
    return default_;
}

// The callback stays registered and is not called here.
void AdScriptTable::Clear() {
    std::lock_guard guard(lock_);
    units_.clear();
    default_.reset();
}

}  // namespace Vantor
