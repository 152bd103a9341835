#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Profile/DataProfile.h"
#include "Runtime/Engine/Profile/User.h"

namespace Quorvik::Engine {

// The root user: session counters and the online and offline time of its profile record.
class UserProfile : public User {
public:
    int64_t timestamp = 0;
    TimeSpan timeOnline{};
    TimeSpan timeOffline{};
    TimeSpan timeCurrentOnline{};
    TimeSpan timeCurrentOffline{};
    TimeSpan timeOfflineReturn{};
    bool launch = false;

    void Launch(DateTime date) override;
    void Update(DateTime date, TimeSpan delta, bool offline) override;
    void ReadData(const Record& temp) override;
    Record WriteData() override;
    virtual std::string UserUid() const;
    virtual std::string UserName() const;

    bool IsLaunch() const { return launch; }
    DateTime DateSessionFirst() const;
    TimeSpan TimeSessionsOnline() const { return timeOnline + timeCurrentOnline; }
    TimeSpan TimeSessionsOffline() const { return timeOffline + timeCurrentOffline; }
    TimeSpan TimeSessions() const { return TimeSessionsOnline() + TimeSessionsOffline(); }
    using User::Data;
    // The record as a profile record; none without one.
    DataProfile* Data() const { return User::Data<DataProfile>(); }
};

}  // namespace Quorvik::Engine
