#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPriceFloorController.h"

namespace QX::Ads {
class AdUnits;
}

namespace QX::Ads::EarlyInterstitials {

// The early units' states, saved in the preferences store on every change. Only the
// multipliers are saved; the base floors come from the stage again.
class EarlyIntersPriceFloorState : public IUnitStates {
public:
    static constexpr const char* Key = "early_inters_price_floor_state";
    // The saved text is ours but read from the device's store: bounded before it is read.
    static constexpr std::size_t MaxTextBytes = 64u * 1024u;
    static constexpr int32_t MaxDepth = 8;

    struct SaveData {
        std::string AdUnitId;
        double Multiplier = 1.0;
    };

    // The entries of a saved text; false (with the reason) when it is not a bounded JSON array.
    // Entries that are not objects with a text id and a finite multiplier are dropped.
    static bool TryRead(std::string_view text, std::vector<SaveData>& entries, std::string& error);
    static std::string Write(const std::vector<SaveData>& entries);

    // Adds the saved units the registry names (no base floor); a text that does not read is
    // logged and left out. Saves nothing.
    void Load(const AdUnits& adUnits);

    void Set(const std::shared_ptr<Providers::IAdUnit>& unit, const UnitState& state) override;
    bool TryGet(const Providers::IAdUnit& unit, UnitState& state) const override;
    bool Contains(const Providers::IAdUnit& unit) const override;
    void Clear() override;
    std::vector<Entry> Entries() const override { return states_; }

private:
    void Save() const;

    std::vector<Entry> states_;
};

}  // namespace QX::Ads::EarlyInterstitials
