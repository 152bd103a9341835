#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/IProfileBonuses.h"
#include "Runtime/Engine/Profile/IProfileProgress.h"
#include "Runtime/Engine/Profile/IProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Tutorial/Tutorial.h"
#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

// The player's counters and markers, kept in the free-form statistics record: sessions and play
// times, the four level counters, earned totals, tutorial marks, feature sets, bought bundles and
// proposal boosts. It is also the lobby's progress ("map", the main-track level number).
class ProfileStatistics : public Quorvik::Engine::ProfileSegment,
                          public Quorvik::Engine::IProfileStatistics,
                          public Quorvik::Engine::Tutorial::ITutorialProfile,
                          public Quorvik::Engine::IProfileBonuses,
                          public Quorvik::Engine::IProfileProgress {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using DateTime = Quorvik::Engine::DateTime;

    static inline Vantor::Event<> OnProgressGiftChange;
    static inline Vantor::Event<int32_t> LevelProgressUpdated;

    // 2020-01-01 00:00:00 UTC: no saved session lies before it.
    static constexpr int64_t EarliestTimestamp = 1577836800;

    // From the saved record. A missing or unreadable record starts a new section; a first session
    // before 2020 or a level below 1 is repaired in place; a known key of another JSON kind reads
    // as absent. Each of these is logged, so the load keeps a backup of the stored text.
    static std::shared_ptr<ProfileStatistics> New(Quorvik::Engine::StackLog& errors,
                                                  const std::shared_ptr<DataStatistics>& dto);
    static std::shared_ptr<ProfileStatistics> New(Quorvik::Engine::StackLog& errors, DateTime date, int32_t progress);
    static std::shared_ptr<ProfileStatistics> New(Quorvik::Engine::StackLog& errors, TimeSpan span, int32_t progress);
    static std::shared_ptr<ProfileStatistics> New(Quorvik::Engine::StackLog& errors, int64_t timestamp, int32_t progress);

    explicit ProfileStatistics(std::shared_ptr<DataStatistics> container);

    void Update(Quorvik::Engine::ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) override;
    std::shared_ptr<DataStatistics> ToData();

    // Sessions.
    int32_t CountSessions() const override;
    DateTime DateSessionLast() const;
    TimeSpan TimeSessionsOnline() const override;
    TimeSpan TimeSessionsOffline() const override;
    void LaunchSession(DateTime date) override;

    // Tutorial marks; each write also stores the session count and the last session's time.
    bool TutorialPass() const override { return container->Bool("tutorialPass"); }
    void TutorialPass(bool value) override;
    std::string TutorialCheckpoint() const override { return container->Text("tutorialCheckpoint"); }
    void TutorialCheckpoint(const std::string& value) override;
    std::string TutorialFeature() const override { return container->Text("tutorialFeature"); }
    void TutorialFeature(const std::string& value) override;

    // Legacy calendar, read only.
    int32_t CalendarDay() const override { return Int("calendarDay"); }
    bool CalendarDayClaimed() const override { return container->Bool("calendarDayClaimed"); }
    DateTime CalendarBeginDate() const override;

    // Progress of the lobby.
    std::string Identity() const override { return "map"; }
    std::string Category() const override { return "map"; }
    int32_t Number() const override { return LevelsProgression(); }
    std::string Info() const override { return ""; }

    // Level counters: a write is clamped to 1 or more.
    int32_t LevelsProgression() const { return Int("levelsProgression"); }
    void LevelsProgression(int32_t value);
    int32_t LevelsHard() const { return Int("levelsHard"); }
    void LevelsHard(int32_t value) { SetLevel("levelsHard", value); }
    int32_t LevelsSuperHard() const { return Int("levelsSuperHard"); }
    void LevelsSuperHard(int32_t value) { SetLevel("levelsSuperHard", value); }
    int32_t LevelsChallenge() const { return Int("levelsChallenge"); }
    void LevelsChallenge(int32_t value) { SetLevel("levelsChallenge", value); }
    // The four counters' sum, saturated.
    int32_t LevelsCount() const;

    // Totals: a negative write stores 0; `Add` saturates at the 32-bit limit.
    int32_t CarsMoved() const { return Int("carsMoved"); }
    void CarsMoved(int32_t value) { SetTotal("carsMoved", value); }
    int32_t HintsEarned() const { return Int("hintsEarned"); }
    void HintsEarned(int32_t value) { SetTotal("hintsEarned", value); }
    int32_t SirensEarned() const { return Int("sirensEarned"); }
    void SirensEarned(int32_t value) { SetTotal("sirensEarned", value); }
    int32_t CoinsEarned() const { return Int("coinsEarned"); }
    void CoinsEarned(int32_t value) { SetTotal("coinsEarned", value); }
    static int32_t Add(int32_t total, int64_t amount);
    Quorvik::Engine::BigValue CoinsMoneyEarned() const { return container->Big("coinsMoneyEarned"); }
    void CoinsMoneyEarned(const Quorvik::Engine::BigValue& value) { container->SetBig("coinsMoneyEarned", value); }

    FeatureType SeenFeature() const { return container->Features("seenFeature"); }
    void SeenFeature(FeatureType value) { container->SetFeatures("seenFeature", value); }
    FeatureType GuidedFeature() const { return container->Features("guidedFeature"); }
    void GuidedFeature(FeatureType value) { container->SetFeatures("guidedFeature", value); }
    FeatureType InfoPresentableFeature() const { return container->Features("infoPresentableFeature"); }
    void InfoPresentableFeature(FeatureType value) { container->SetFeatures("infoPresentableFeature", value); }

    int32_t RacesJoined() const { return Int("racesJoined"); }
    void RacesJoined(int32_t value) { container->SetLong("racesJoined", value); }

    bool BundlePurchased(BundleType rank) const { return container->Rank(rank); }
    void UpdateBundle(BundleType rank, bool value) { container->SetRank(rank, value); }
    bool NoAdsBundle() const { return BundlePurchased(BundleType::VIP) || BundlePurchased(BundleType::NoAds); }
    int32_t ProposalFreeBoosts(const std::string& proposal) const { return container->ProposalBoosts(proposal); }
    void ProposalFreeBoosts(const std::string& proposal, int32_t value) { container->SetProposalBoosts(proposal, value); }

    bool IsFeatureOpen(FeatureType type) const;
    bool IsFeatureOpenAndSeen(FeatureType type) const;

    int32_t ClaimedProgressGifts() const { return Int("claimedProgressGifts"); }
    void ClaimedProgressGifts(int32_t value);
    bool LevelHasGift(int32_t level) const;
    int32_t LuckyBoxLastShownLevel() const { return Int("luckyBoxShownLevel"); }
    void LuckyBoxLastShownLevel(int32_t value) { container->SetLong("luckyBoxShownLevel", value); }

    std::shared_ptr<DataStatistics> container;
    TimeSpan timeOnline{};
    TimeSpan timeOffline{};
    TimeSpan timeCurrentOnline{};
    TimeSpan timeCurrentOffline{};

private:
    int32_t Int(std::string_view key) const;
    void SetLevel(const std::string& key, int32_t value);
    void SetTotal(const std::string& key, int32_t value) { container->SetLong(key, value < 0 ? 0 : value); }
    // The session count and last session's time beside a tutorial mark.
    void Mark(const std::string& prefix);
    // Lobby guides of older versions, kept as preferences, become guided features.
    void MigrateGuides();
};
