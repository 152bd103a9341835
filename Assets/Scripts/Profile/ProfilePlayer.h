#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

class ProfilePlayer;

// One avatar of the avatar table with its unlock state. The row is copied, so a settings import
// never leaves an avatar pointing at a replaced row.
class ProfileAvatar : public Quorvik::Engine::ProfileItem {
public:
    // The chosen avatar: open as saved when the record is of this row, otherwise open.
    static std::shared_ptr<ProfileAvatar> New(const ProfileSettings::AvatarSetup& setup,
                                              const std::shared_ptr<DataAvatar>& data);
    // The list: one per row, open as the first saved record of the row's identifier says.
    static std::vector<std::shared_ptr<ProfileAvatar>> New(const std::vector<ProfileSettings::AvatarSetup>& settings,
                                                           const DataList<DataAvatar>& data);
    virtual std::shared_ptr<DataAvatar> ToData() const;

    const std::string& Identifier() const { return setup.identifier; }
    AccessCondition ConditionType() const { return setup.conditionType; }
    const std::string& ConditionValue() const { return setup.conditionValue; }
    bool IsOpen() const { return isOpen; }
    void Open() { isOpen = true; }
    bool IsPlayer() const;
    bool IsAvailable() const;
    std::shared_ptr<Vantor::Sprite> SpriteIcon() const { return ProfileSettings::SpriteAvatar(Identifier()); }
    std::string FormatRequirements() const;

    ProfileSettings::AvatarSetup setup;
    bool isOpen = false;

private:
    ProfilePlayer* Player() const;
};

// The player's shown name, chosen avatar and the unlock state of every avatar; on its first load
// it fills the earned totals of players from before those totals existed.
class ProfilePlayer : public Quorvik::Engine::ProfileSegment {
public:
    static inline Vantor::Event<ProfilePlayer*> OnAvatarUpdate;
    static inline Vantor::Event<ProfilePlayer*> OnNameUpdate;

    static std::shared_ptr<ProfilePlayer> New(Quorvik::Engine::StackLog& errors, const std::shared_ptr<DataPlayer>& data);
    void Load(Callback callback) override;
    std::shared_ptr<DataPlayer> ToData() const;

    const std::string& PlayerName() const { return name; }
    const std::shared_ptr<ProfileAvatar>& PlayerAvatar() const { return avatar; }
    const std::vector<std::shared_ptr<ProfileAvatar>>& Avatars() const { return Items<ProfileAvatar>(); }
    bool UpdateName(const std::string& value);
    void UpdateAvatar(const std::shared_ptr<ProfileAvatar>& value);
    bool TryOpenAvatar(ProfileAvatar& profile);
    bool IsAvatarAvailable(const ProfileAvatar& profile) const;
    bool FirstAvailableAvatar(std::shared_ptr<ProfileAvatar>& profile) const;

    int32_t StatisticsLevelsPassed() const;
    int32_t StatisticsCarsMoved() const;
    int32_t StatisticsHintsEarned() const;
    int32_t StatisticsSirensEarned() const;
    Quorvik::Engine::BigValue StatisticsCoinsEarned() const;
    int32_t GarageCarsOwned() const;
    LeagueType LeaderboardLeague() const;

    std::string name;
    std::shared_ptr<ProfileAvatar> avatar;
    bool initialized = false;

private:
    template <typename T>
    T* Section() const;
    void Migrate();
};
