#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Values/StackLog.h"

// The seasons' section. Until it is built it keeps its record as read, holds no season and has
// given no vehicle.
class ProfileSeasons : public ProfileRecordSection<DataSeasons> {
public:
    static std::shared_ptr<ProfileSeasons> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataSeasons>& data) {
        return Keep<ProfileSeasons>(data);
    }
    virtual bool TrySeason(const std::string& identifier, ProfileSeason*& season) const {
        season = current && current->Identifier() == identifier ? current.get() : nullptr;
        return season != nullptr;
    }
    // The current season: the open one.
    virtual bool Season(ProfileSeason*& season) const {
        season = current && current->open ? current.get() : nullptr;
        return season != nullptr;
    }
    virtual bool IsVehicleReceived(VehicleType /*type*/) const { return false; }
    // A season that may open now; none until seasons are built.
    virtual bool TryAvailableOpenSeason(ProfileSeason*& season) const {
        season = nullptr;
        return false;
    }
    virtual void OpenSeason(ProfileSeason* season) {
        if (season) season->open = true;
    }
    virtual bool AvailableCloseSeason(const ProfileSeason* /*season*/) const { return false; }
    virtual void CloseSeason(ProfileSeason* season) {
        if (season) season->open = false;
    }
    // Points of the open season; kept as given until seasons are built.
    virtual void UpdateActiveProgress(int32_t points) { activeProgress += points; }

    int64_t activeProgress = 0;
    // The season of the calendar; none until seasons are built.
    std::shared_ptr<ProfileSeason> current;
};
