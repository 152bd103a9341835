#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Values/StackLog.h"

// The season events: one season per season row, in table order. Saved seasons whose row is gone
// are kept as read and written back after the known ones.
class ProfileSeasons : public Quorvik::Engine::ProfileSegment {
public:
    static std::shared_ptr<ProfileSeasons> New(Quorvik::Engine::StackLog& log, const std::shared_ptr<DataSeasons>& data);
    std::shared_ptr<DataSeasons> ToData() const;

    void Load(Callback callback) override;
    void Update(Quorvik::Engine::ProfileUser<void>* profile, Quorvik::Engine::TimeSpan date, Quorvik::Engine::TimeSpan delta,
                bool offline) override;

    const std::vector<std::shared_ptr<ProfileSeason>>& Seasons() const { return items; }
    virtual bool TrySeason(const std::string& identifier, ProfileSeason*& season) const;
    // The open season: the one remembered, or else the first open one in table order.
    virtual bool Season(ProfileSeason*& season) const;
    virtual bool IsVehicleReceived(VehicleType type) const;
    bool IsVehicleSeasonActive(VehicleType type) const;
    // The first season that is available and not won, open or not.
    virtual bool TryAvailableOpenSeason(ProfileSeason*& season) const;
    bool AvailableOpenSeason(const ProfileSeason* season) const;
    virtual bool AvailableCloseSeason(const ProfileSeason* season) const;
    virtual bool OpenSeason(ProfileSeason* season);
    virtual void CloseSeason(ProfileSeason* season);
    // Points of the open season; false when there is none.
    virtual bool UpdateActiveProgress(int32_t points);

    std::vector<std::shared_ptr<ProfileSeason>> items;
    // Saved seasons without a row.
    std::vector<std::shared_ptr<DataSeasonEvent>> unknown;
    // The remembered open season.
    mutable ProfileSeason* season = nullptr;

private:
    bool Owns(const ProfileSeason* season) const;
};
