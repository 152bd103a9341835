/*
 * Holds a user's identity, device, version and session figures as plain fields that save and load
 * as JSON. The accessors only read or assign; counting and timing are left to the caller. Text
 * passes through the overrides at the end, which use this record's own field table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/Profile/Data.h"

namespace Quorvik::Engine {

// The user manager family's persisted profile record.
class DataProfile : public Data {
public:
    std::string deviceUid;
    std::string deviceName;
    std::string versionFirstSession;
    std::string versionLastSession;
    // Numbers start at zero, so a blank record, or a key absent from the text, reads as 0.
    int64_t secondsOnline = 0;
    int64_t secondsOffline = 0;
    int64_t countSessions = 0;
    int64_t timestampFirstSession = 0;
    int64_t timestampLastSession = 0;
    std::string userUid;
    std::string userName;
    std::string userPlatform;
    std::string avatarUid;
    std::string avatarName;

    static void JsonFields(JsonAttribute::Table<DataProfile>& table);

    void VersionLastSession(std::string value) { versionLastSession = std::move(value); }
    int64_t SecondsOnline() const { return secondsOnline; }
    void SecondsOnline(int64_t value) { secondsOnline = value; }
    int64_t SecondsOffline() const { return secondsOffline; }
    void SecondsOffline(int64_t value) { secondsOffline = value; }
    int64_t CountSessions() const { return countSessions; }
    void CountSessions(int64_t value) { countSessions = value; }
    int64_t TimestampFirstSession() const { return timestampFirstSession; }
    void TimestampLastSession(int64_t value) { timestampLastSession = value; }
    const std::string& UserUid() const { return userUid; }
    const std::string& UserName() const { return userName; }

    // These overrides are needed because Decode and Encode take the table from the static type;
    // the base versions would use the empty one of Data.
    Data* ReadData(const std::string& json) override { return Decode(json, *this); }
    std::string WriteData() const override { return Encode(*this); }
    std::shared_ptr<Data> NewData() const override { return std::make_shared<DataProfile>(); }
};

}  // namespace Quorvik::Engine
