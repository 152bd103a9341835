/*
 * Builds hard-mode input for tests and feeds it to the registered settings assets and to a
 * profile. Track writes a level list as JSON, Tracks wraps that text as an external configuration
 * for ImportConfig, and Sheet turns plain text into a table for ImportSheet; Import runs all of
 * them in one call. An asset that is not registered is skipped silently, so the settings have to
 * be in place before Import. Install works on a profile root instead: it builds a section from
 * optional records, swaps it in and loads it.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"

namespace HardmodeTests {

// The publisher's downloaded hard-mode level order, as the configuration import hands it over.
class Tracks : public Quorvik::Engine::ISettingConfig {
public:
    explicit Tracks(std::string text) : text(std::move(text)) {}
    std::string SourceConfig() const override { return "PelvaneManager"; }
    int32_t PriorityConfig() const override { return 2001; }
    bool TryConfigExternal(const std::string&, std::any& external) const override {
        // The lambda keeps its own copy of the text, because Import passes a temporary Tracks and
        // the shared import object may outlive it. Other keys get an empty string.
        const std::string copy = text;
        external = std::make_shared<PelvaneManager::PelvaneImport>(
            [copy](const std::string& key) { return key == "hard_level_order" ? copy : std::string(); });
        return true;
    }

private:
    std::string text;
};

// A track of `count` rows numbered from `first`, each requiring its own number, the last one
// `last` when given; every level costs 3 coins (or the given cost) and pays 10 coins.
inline std::string Track(const char* list, int32_t first, int32_t count, std::optional<int32_t> last = 700,
                         const std::string& costType = "Coins", int32_t costValue = 3) {
    std::string rows;
    for (int32_t n = first; n < first + count; ++n) {
        if (!rows.empty()) rows += ",";
        // `&&` binds before `?:`, so the last row takes `last` if there is one. With first 1 and
        // count 3 the required levels are 1, 2, 700 by default, and 1, 2, 3 when `last` is
        // nullopt.
        const int32_t required = n == first + count - 1 && last ? *last : n;
        rows += "{\"number\":" + std::to_string(n) + ",\"id\":\"h" + std::to_string(n) + "\",\"requiredLevel\":" +
                std::to_string(required) + ",\"costType\":\"" + costType + "\",\"costValue\":" + std::to_string(costValue) +
                ",\"moves\":9,\"cups\":4,\"coins\":5,\"rewardType1\":\"Coins\",\"rewardValue1\":10}";
    }
    // The first literal is made a std::string because `list` is a bare pointer, and two pointers
    // cannot be added. A count of 0 gives an empty list.
    return std::string("{\"") + list + "\":[" + rows + "]}";
}

inline std::shared_ptr<Quorvik::Engine::SheetTable> Sheet(const std::string& text) {
    using namespace Quorvik::Engine;
    return SheetTable::New("Sheet", 11, std::nullopt,
                           TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus));
}

template <typename T>
T* Asset() {
    T* asset = nullptr;
    Quorvik::Engine::SettingGlobal::Is<T>(asset);
    return asset;
}

// Both tracks' rows, the hard-mode settings' group and the hard-mode feature row at `unlock`.
inline void Import(int32_t basic, int32_t super, const std::string& setup = "10,true",
                   const std::string& rewardsBasic = "1,3,Currency,Coins,150,false\n2,5,Currency,Coins,300,true\n",
                   const std::string& rewardsSuper = "1,3,Currency,Coins,400,false\n", int32_t unlock = 16) {
    // A count of 0 leaves that track as it was; it does not empty it. Passing nullopt makes row n
    // require level n up to the end.
    if (auto* migrate = Asset<MigrateSetting>()) {
        if (basic > 0) migrate->ImportConfig(Tracks(Track("hardLevels", 1, basic, std::nullopt)));
        if (super > 0) migrate->ImportConfig(Tracks(Track("superHardLevels", 1, super, std::nullopt)));
    }
    // `setup` comes without a final line break, which is added here; both reward texts must bring
    // their own, since the closing group name follows them directly.
    if (auto* settings = Asset<HardmodeSettings>())
        settings->ImportSheet(*Sheet("HARDMODE\nSETUP\n" + setup + "\nSETUP\nREWARDS-BASIC\n" + rewardsBasic +
                                     "REWARDS-BASIC\nREWARDS-SUPER\n" + rewardsSuper + "REWARDS-SUPER\nHARDMODE\n"));
    if (auto* progress = Asset<ProgressSettings>())
        progress->ImportSheet(*Sheet("PROGRESS\nFEATURE\n" + std::to_string(unlock) + ",HardMode,false,false,None,false\n"
                                     "3,Garage,true,false,None,false\nFEATURE\nPROGRESS\n"));
}

// A section read from the record (none: new), loaded and put in the place of the profile's own.
template <typename TRoot>
std::shared_ptr<ProfileHardmode> Install(TRoot* root, const std::shared_ptr<DataHardmode>& data = nullptr,
                                         const std::shared_ptr<DataQuests>& quests = nullptr) {
    Quorvik::Engine::StackLog log;
    auto section = ProfileHardmode::New(log, data, quests);
    // Segments() hands out a read-only list, so the cast is what allows the entry to be replaced
    // in place, with the other sections keeping their positions. Without a hard-mode entry the
    // section is still loaded and returned, but the profile does not hold it.
    auto& list = const_cast<Quorvik::Engine::ProfileUser<>::SegmentList&>(root->Segments());
    for (auto& segment : list)
        if (dynamic_cast<ProfileHardmode*>(segment.get()) != nullptr) segment = section;
    // Set before Load, so the section already knows its profile while it loads.
    section->user = root;
    section->Load(nullptr);
    return section;
}

}  // namespace HardmodeTests
