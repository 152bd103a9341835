/*
 * Maps each field of the profile record to its JSON key, in the one table that both reading and
 * writing use.
 */
#include "Runtime/Engine/Profile/DataProfile.h"

namespace Quorvik::Engine {

void DataProfile::JsonFields(JsonAttribute::Table<DataProfile>& table) {
    // The keys are the stored format: after a key is renamed, text saved under the old one no
    // longer fills its field. A new field needs a line here to be saved.
    table.Json("deviceUid", &DataProfile::deviceUid);
    table.Json("deviceName", &DataProfile::deviceName);
    table.Json("versionFirstSession", &DataProfile::versionFirstSession);
    table.Json("versionLastSession", &DataProfile::versionLastSession);
    table.Json("secondsOnline", &DataProfile::secondsOnline);
    table.Json("secondsOffline", &DataProfile::secondsOffline);
    table.Json("countSessions", &DataProfile::countSessions);
    table.Json("timestampFirstSession", &DataProfile::timestampFirstSession);
    table.Json("timestampLastSession", &DataProfile::timestampLastSession);
    table.Json("userUid", &DataProfile::userUid);
    table.Json("userName", &DataProfile::userName);
    table.Json("userPlatform", &DataProfile::userPlatform);
    table.Json("avatarUid", &DataProfile::avatarUid);
    table.Json("avatarName", &DataProfile::avatarName);
}

}  // namespace Quorvik::Engine
