#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"

namespace GameTests::Monthly {

// One free attempt, two bought ones, an hour's refill.
inline constexpr const char* SetupDefault = "SETUP\n10,1,2,60\n";
// A calendar month of ten levels from the first row, then an endless one from the fifth.
inline constexpr const char* MonthsDefault = "MONTHS\n2026|12,30,Calendar,1,10\nendless,30,Endless,5,10\n";
// Gifts after levels 3 and 6, the month's vehicle after level 10.
inline constexpr const char* RewardsDefault = "MONTH-REWARDS\ngift_a,3,Coins,50\ngift_b,6,Hints,2\nvehicle,10,Vehicle,1\n";

inline MonthlySettings* Asset() {
    MonthlySettings* asset = nullptr;
    Quorvik::Engine::SettingGlobal::Is<MonthlySettings>(asset);
    return asset;
}

inline void Import(const std::string& setup = SetupDefault, const std::string& months = MonthsDefault,
                   const std::string& rewards = RewardsDefault) {
    using namespace Quorvik::Engine;
    Asset()->ImportSheet(*SheetTable::New(
        "Monthly", 11, std::nullopt,
        TableArray::New("MONTHLY\n" + setup + months + rewards + "MONTHLY\n", TableType::Separator::Comma,
                        TableType::Warp::Line, TableType::Version::PlusMinus)));
}

// The downloaded "monthly_level_order" text.
class Downloads : public Quorvik::Engine::ISettingConfig {
public:
    explicit Downloads(std::string text) : text(std::move(text)) {}
    std::string SourceConfig() const override { return "PelvaneManager"; }
    int32_t PriorityConfig() const override { return 2001; }
    bool TryConfigExternal(const std::string&, std::any& external) const override {
        const std::string copy = text;
        external = std::make_shared<PelvaneManager::PelvaneImport>(
            [copy](const std::string& key) { return key == "monthly_level_order" ? copy : std::string(); });
        return true;
    }

private:
    std::string text;
};

// `count` level rows numbered 101, 102, ... on boards "b1", "b2", ...; the second costs 30 Coins,
// the third an ad, the rest 10 Coins; each pays 5 Coins, 1 cup and 20 moves.
inline std::string LevelRows(int32_t count) {
    std::string rows;
    for (int32_t k = 1; k <= count; ++k) {
        if (!rows.empty()) rows += ",";
        const char* cost = k == 3 ? "Ads" : "Coins";
        const int32_t value = k == 2 ? 30 : k == 3 ? 1 : 10;
        rows += "{\"id\":\"b" + std::to_string(k) + "\",\"number\":" + std::to_string(100 + k) +
                ",\"moves\":20,\"cups\":1,\"lives\":0,\"coins\":0,\"costType\":\"" + cost +
                "\",\"costValue\":" + std::to_string(value) + ",\"rewardType1\":\"Coins\",\"rewardValue1\":5}";
    }
    return "{\"monthlyLevels\":[" + rows + "]}";
}

inline void Levels(int32_t count) { Asset()->ImportConfig(Downloads(LevelRows(count))); }

}  // namespace GameTests::Monthly
