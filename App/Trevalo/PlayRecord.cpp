/*
 * Prints one top-level entry of the player's save as JSON, built afresh from the live profile on
 * each `record KEY`. Nothing is written back: the command turns the profile into its save data,
 * that into a JSON object, and looks the key up there.
 */
#include "App/Trevalo/PlayRecord.h"

#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::JsonUtils;

void Record(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() != 2) {
        out << "Bad record command, use record KEY\n";
        return;
    }
    ProfileTrevalo* root = Quorvik::Engine::ProfileManager::User<ProfileTrevalo>();
    const std::shared_ptr<DataTrevalo> data = root ? root->ToData() : nullptr;
    // Each step gives null when the one before it failed, so the single test below covers a
    // missing profile, missing data and data that is not valid.
    const std::shared_ptr<Quorvik::Engine::JsonObject> object = data && data->IsValid() ? data->ToJsonObject() : nullptr;
    if (!object) {
        out << "No profile to read a record from\n";
        return;
    }
    const Quorvik::Engine::JsonValue* value = object->Find(args[1]);
    if (value == nullptr) {
        std::string keys;
        // A wrong key is answered with the keys that do exist, joined by commas, so the next try
        // can pick one.
        for (const auto& entry : *object) keys += (keys.empty() ? "" : ", ") + entry.first;
        out << "No record " << PlayInterface::Quoted(args[1]) << " in the save; its keys: " << keys << "\n";
        return;
    }
    out << JsonUtils::Json::Serialize(*value) << "\n";
}

}  // namespace

void PlayRecord::Register() { PlayVerbs::Add("record", "record KEY", Record); }

}  // namespace Trevalo
