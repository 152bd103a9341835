/*
 * Keeps the session count and the online and offline time of the root user. ReadData takes the
 * totals from the record, Launch books the time away, Update adds to the spans of the session, and
 * WriteData stores totals plus spans. Launch has to follow ReadData, which clears the launch flag.
 */
#include "Runtime/Engine/Profile/UserProfile.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

std::string UserProfile::UserUid() const {
    const DataProfile* record = Data();
    return record ? record->UserUid() : std::string();
}

std::string UserProfile::UserName() const {
    const DataProfile* record = Data();
    return record ? record->UserName() : std::string();
}

DateTime UserProfile::DateSessionFirst() const {
    const DataProfile* record = Data();
    return DateUtils::ExtUnixTimestamp(record ? record->TimestampFirstSession() : int64_t{0});
}

void UserProfile::ReadData(const Record& temp) {
    User::ReadData(temp);
    const DataProfile* record = Data();
    timeOnline = DateUtils::ExtRoundSeconds(record ? record->SecondsOnline() : int64_t{0});
    timeOffline = DateUtils::ExtRoundSeconds(record ? record->SecondsOffline() : int64_t{0});
    timeCurrentOnline = TimeSpan::zero();
    timeCurrentOffline = TimeSpan::zero();
    timeOfflineReturn = TimeSpan::zero();
    launch = false;
}

void UserProfile::Launch(DateTime date) {
    // Time since the first session that is not yet counted is time away: 100 hours since then,
    // with 10 online and 60 offline, give 30.
    timeOfflineReturn = (date - DateSessionFirst()) - TimeSessions();
    // Set ahead of the Update below, which logs an error while the flag is off.
    launch = true;
    if (DataProfile* record = Data()) {
        record->TimestampLastSession(DateUtils::ExtUnixTimestamp(date));
        record->CountSessions(record->CountSessions() + 1);
    }
    // Child users get the time away as an offline update before their own Launch.
    Update(date, timeOfflineReturn, true);
    User::Launch(date);
}

void UserProfile::Update(DateTime date, TimeSpan delta, bool offline) {
    if (!launch) {
        if (auto* log = Dev::Log())
            log->Error("UserProfile", "Check logic profile must be launch <" + Dev::FullTypeName(typeid(*this)) + ">");
    }
    timestamp = DateUtils::ExtUnixTimestamp(date);
    TimeSpan& span = offline ? timeCurrentOffline : timeCurrentOnline;
    TimeSpan sum{};
    // When ExtSafePlus refuses the sum, the span keeps its value.
    if (DateUtils::ExtSafePlus(span, delta, sum)) span = sum;
    User::Update(date, delta, offline);
}

User::Record UserProfile::WriteData() {
    if (DataProfile* record = Data()) {
        // The totals stay as read and only the record gets the sum, so a second write counts
        // nothing twice: 100 seconds read plus 20 in the session store 120, and 130 once the
        // session has 30.
        TimeSpan sum{};
        if (DateUtils::ExtSafePlus(timeOnline, timeCurrentOnline, sum)) record->SecondsOnline(DateUtils::ExtRoundSeconds(sum));
        if (DateUtils::ExtSafePlus(timeOffline, timeCurrentOffline, sum))
            record->SecondsOffline(DateUtils::ExtRoundSeconds(sum));
        record->VersionLastSession(App::Info().Version());
    }
    return User::WriteData();
}

}  // namespace Quorvik::Engine
