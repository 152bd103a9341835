#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Vantor {

// A standing answer of an ad network fake for one unit: every load and show of the unit answers
// this way until it is changed. Each fake turns a kind into its own codes and events.
struct AdScript {
    enum class Kind { Fill, NoFill, Offline, Never, Dismiss, ShowFail };
    Kind kind = Kind::Fill;
    // US dollars per impression of a filled ad.
    double revenue = 0.01;

    // "fill", "nofill", "offline", "never", "dismiss", "showfail"; false for any other word.
    static bool TryParseKind(const std::string& word, Kind& kind);
    static const char* Name(Kind kind);
};

// The standing answers per unit and the default for units without one (none unless set).
// Thread-safe: the fakes read it on their callback threads.
class AdScriptTable {
public:
    void Set(const std::string& unitId, AdScript script);
    void SetDefault(std::optional<AdScript> script);
    // The unit's own answer, else the default, else none.
    std::optional<AdScript> Find(const std::string& unitId) const;
    void Clear();
    // Called after each Set and SetDefault, outside the table's lock (the owning fake's hook).
    void OnChanged(std::function<void()> changed);

private:
    std::function<void()> Changed() const;

    mutable std::mutex lock_;
    std::function<void()> changed_;
    std::map<std::string, AdScript> units_;
    std::optional<AdScript> default_;
};

}  // namespace Vantor
