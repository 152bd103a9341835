#pragma once

#include <string>
#include <vector>

#include "Assets/Packages/Pelvane/Runtime/PelvaneImport.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneManager.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Pelvane/Core/SDKStats.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"

// The game's reading of the publisher's downloaded level lists (the manager's `PelvaneImport`).
class PelvaneLevelImport : public Quorvik::Third::PelvaneImport {
public:
    using Quorvik::Third::PelvaneImport::PelvaneImport;
    using Quorvik::Third::PelvaneImport::TryImport;

    // The link key each import reads.
    static constexpr const char* SourceKey = "level_source_config";
    static constexpr const char* OrderKey = "level_order_config";
    static constexpr const char* MonthlyKey = "monthly_level_order";
    static constexpr const char* HardKey = "hard_level_order";
    // A text is held under the key. A link never downloaded nor baked (no server, no cache)
    // has nothing to import: the settings skip it without a warning.
    bool HasText(const std::string& key) const {
        std::optional<std::string> text;
        return TryImport(key, text) && text && !text->empty();
    }

    // A list longer than this, or a board wider or taller than the level code reads, is refused.
    static constexpr size_t MaxLevels = 20000;
    static constexpr size_t MaxBoardSize = BuilderSettings::CodeSizeLimit;

    struct JsonSourceLevelItemGoalGrid {
        std::vector<std::string> line;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItemGoalGrid>& table);
    };
    struct JsonSourceLevelItemGoal {
        std::vector<JsonSourceLevelItemGoalGrid> grid;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItemGoal>& table);
    };
    struct JsonSourceLevelItem {
        std::string id;
        JsonSourceLevelItemGoal goals;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevelItem>& table);
    };
    struct JsonSourceLevel {
        std::vector<JsonSourceLevelItem> levels;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonSourceLevel>& table);
    };
    struct JsonOrderLevel {
        int32_t number = 0;
        int32_t moves = 0;
        int32_t cups = 0;
        int32_t lives = 0;
        int32_t coins = 0;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderLevel>& table);
    };
    struct JsonOrderProgressLevel : JsonOrderLevel {
        std::vector<std::string> id;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderProgressLevel>& table);
    };
    struct JsonOrderProgress {
        std::vector<JsonOrderProgressLevel> levels;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderProgress>& table);
    };
    struct JsonOrderMonthlyLevel : JsonOrderLevel {
        std::string id;
        std::string costType;
        int32_t costValue = 0;
        std::string rewardType1;
        int32_t rewardValue1 = 0;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderMonthlyLevel>& table);
    };
    struct JsonOrderMonthly {
        std::vector<JsonOrderMonthlyLevel> monthlyLevels;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderMonthly>& table);
    };
    struct JsonOrderHardLevel : JsonOrderLevel {
        std::string id;
        std::string costType;
        int32_t costValue = 0;
        int32_t requiredLevel = 0;
        std::string rewardType1;
        int32_t rewardValue1 = 0;
        std::string rewardType2;
        int32_t rewardValue2 = 0;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderHardLevel>& table);
    };
    struct JsonOrderHard {
        std::vector<JsonOrderHardLevel> superHardLevels;
        std::vector<JsonOrderHardLevel> hardLevels;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<JsonOrderHard>& table);
    };

    // Each replaces the whole list when its file lists at least one entry; otherwise warns and
    // leaves the list as it was.
    virtual bool ImportPreset(std::vector<BuilderSettings::Preset>& presets) const;
    virtual bool ImportProgress(std::vector<ProgressSettings::ProgressLevel>& progresses) const;
    virtual bool ImportMonthly(std::vector<MonthlySettings::LevelMonthly>& monthlies) const;
    virtual bool ImportHardBasic(std::vector<MigrateSetting::LevelSetup>& levels) const;
    virtual bool ImportHardSuper(std::vector<MigrateSetting::LevelSetup>& levels) const;

    std::any External() override;

private:
    bool ImportHard(std::vector<MigrateSetting::LevelSetup>& levels, bool super, const char* warning) const;
};

// The game's publisher integration: what the server's settings and links mean to the game,
// and when an init answer has been applied.
class PelvaneManager : public Quorvik::Third::PelvaneManager {
public:
    using Base = Quorvik::Third::PelvaneManager;
    static constexpr const char* PRIVACY_POLICY_UPDATE = "privacy_policy_update";
    // The four link keys the game keeps, in the order they are taken.
    static constexpr const char* LinkKeys[] = {"level_source_config", "level_order_config", "monthly_level_order",
                                               "hard_level_order"};

    using PelvaneImport = ::PelvaneLevelImport;

    static Vantor::EventHandle OnInitCallFetchedAdd(std::function<void()> handler);
    static bool OnInitCallFetchedRemove(Vantor::EventHandle handle);
    static Vantor::Event<>& OnInitCallFetched();

    // Virtual so the launch-screen wait can be scripted.
    virtual bool IsInitCallFetched() const { return initCallSettingsFetched && initCallLinksFetched; }
    static Pelvane::SDKStats& Stats();
    virtual Vantor::Task<bool> WaitInitCallFetchAsync();
    virtual bool TryGetPrivacyPolicyUpdateConfig(QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow::RemoteConfig& config);

    int32_t Priority(const std::optional<std::string>& key) const override;
    std::shared_ptr<Quorvik::Third::PelvaneImport> Import(Quorvik::Third::IPelvaneProcess::Content funcContent) override;
    bool Links(const Base::LinkMap& linksRaw, Base::LinkMap& codes) override;
    bool Settings(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings, Jsons& jsons) override;

protected:
    Vantor::Routine ConfigAttribution() override;
    bool ConfigAttributionUser(Quorvik::Third::PelvaneConst::TrackType& track) override;
    Vantor::Routine ConfigResponse(std::optional<Response> response) override;
    Vantor::Task<void> ConfigResponseSettings(std::optional<Response> response, Vantor::CancellationToken token) override;
    Vantor::Task<void> ConfigResponseLinks(std::optional<Response> response, Vantor::CancellationToken token) override;
    using Base::ConfigResponseLinks;

private:
    // Waits for the attribution manager's identifier to be settled.
    Vantor::Task<void> WaitAdjust(Vantor::CancellationToken token);
    void Notify();
    void Completion();
    // A fresh object per name, from the keys of the expected kind; a key of another kind is
    // left out with a warning naming it.
    std::string BuildPostbidConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings);
    std::string BuildEarlyIntersConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings);
    std::string BuildAudioAdsConfig(const Quorvik::Third::IPelvaneProcess::SettingsJson& settings);

    bool initCallSettingsFetched = false;
    bool initCallLinksFetched = false;
    std::optional<Vantor::TaskCompletionSource<bool>> initCallFetchCompletionSource;
};
