/*
 * Fills the custom fields of a support ticket with facts about the player, the device and the app.
 * The constructor loads the field ids from a shipped asset, Values gathers nine texts, and
 * ConfigFieldsRequest joins the two by position before handing over to the base class. The order
 * in Values and the order of the ids in the asset therefore form one contract: moving an entry in
 * either sends a value to the wrong field.
 */
#include "Assets/Scripts/Zendesk/ZendeskManager.h"

#include <charconv>
#include <set>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Assets/Packages/Firebase/Components/FirebaseInstallations/FirebaseManagerInstallations.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Math/VectorText.h"
#include "Vantor/Resources/Resources.h"

using namespace Quorvik::Engine;

namespace {

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("ZendeskFields", text);
}

// Accepts a JSON integer or a string of decimal digits with an optional minus sign. A fraction, a
// boolean or null is refused. On failure id may already hold a partial number, so the caller must
// not use it.
bool ReadId(const Vantor::AssetRegistry::Json& value, int64_t& id) {
    if (value.is_number_integer()) {
        id = value.get<int64_t>();
        return true;
    }
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be consumed: "123" passes, while "123x", " 123", "+123" and an empty
    // string fail, as does a number too large for 64 bits.
    return ec == std::errc() && end == text.data() + text.size();
}

// The installations service's id; none without that manager or before its launch.
bool InstallationIdentifier(std::string& id) {
    id.clear();
    auto* installations = GameLauncher::Manager<Quorvik::Third::FirebaseManagerInstallations>();
    return installations != nullptr && installations->TryIdentifier(id);
}

}  // namespace

void ZendeskFields::RegisterTypes() {
    // Each ZendeskManager constructor calls this, so repeated calls must do nothing.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register(TypeName, [](const Vantor::AssetRegistry::Json& data, std::string& error)
                                                  -> std::shared_ptr<Vantor::Asset> {
        auto fields = std::make_shared<ZendeskFields>();
        if (!Read(data, *fields, error)) return nullptr;
        return fields;
    });
}

bool ZendeskFields::Read(const Vantor::AssetRegistry::Json& data, ZendeskFields& fields, std::string& error) {
    auto list = data.is_object() ? data.find("ids") : data.end();
    // Only a wrong overall shape fails the load. Faults in single ids are handled in the loop
    // below and cost just their own field.
    if (!data.is_object() || list == data.end() || !list->is_array()) {
        error = "the ticket fields are not an object with an array \"ids\"";
        return false;
    }
    // Zero marks a field as left out, so a slot that the loop skips needs no further handling.
    fields.ids.fill(0);
    std::set<int64_t> seen;
    for (size_t i = 0; i < Count; ++i) {
        const std::string field = "field " + std::to_string(i + 1);
        int64_t id = 0;
        std::string why;
        // The size is tested first so that the index below stays within the list, and only a valid
        // id reaches the set. For the ids 11, "x", 11 the first field keeps 11, the second is not
        // an id, the third is repeated and fields 4 to 9 are missing. Entries after the ninth are
        // ignored.
        if (i >= list->size()) why = "is missing";
        else if (!ReadId((*list)[i], id) || id == 0) why = "is not a nonzero 64-bit id";
        else if (!seen.insert(id).second) why = "is repeated";
        if (!why.empty()) {
            fields.skipped.push_back("Skip " + field + ": its id " + why);
            Warning(fields.skipped.back());
            continue;
        }
        // Stored at its own index, so a skipped id does not shift the ones after it.
        fields.ids[i] = id;
    }
    return true;
}

ZendeskManager::ZendeskManager() {
    // The type has to be registered before the load, which needs it to build the asset. If the
    // load fails, fieldIds stays all zero and requests go out without these fields.
    ZendeskFields::RegisterTypes();
    std::shared_ptr<ZendeskFields> shipped;
    if (Vantor::Resources::TryLoad(ZendeskFields::Path, shipped) && shipped) fieldIds = *shipped;
}

std::array<std::string, ZendeskFields::Count> ZendeskManager::Values() {
    std::array<std::string, ZendeskFields::Count> values;
    // Replaces a failed lookup or an empty text with the Unknown marker, so a slot that goes
    // through here is not blank.
    auto known = [](bool found, const std::string& value) { return found && !value.empty() ? value : std::string(Unknown); };
    const App::AppInfo& info = App::Info();

    std::string adjust;
    auto* attribution = GameLauncher::Manager<Quorvik::Third::AdjustManager>();
    values[0] = known(attribution != nullptr && attribution->TryIdentifier(adjust), adjust);
    values[1] = known(true, info.VersionBuild());
    const App::AppWindow* window = App::Window();
    // Assembled by hand, so only a missing window puts the Unknown marker here, and only in the
    // third part.
    values[2] = info.Model() + " + " + info.OS() + " + " +
                (window != nullptr ? Vantor::ToText(window->RenderResolution()) : std::string(Unknown));
    std::string installation;
    values[3] = known(InstallationIdentifier(installation), installation);
    std::optional<std::string> advertise, vendor;
    values[4] = known(TrackNative::AdvertiseIdentifier(advertise) && advertise, advertise.value_or(""));
    values[5] = known(TrackNative::VendorIdentifier(vendor) && vendor, vendor.value_or(""));
    ProfileStatistics* statistics = nullptr;
    // One less than the statistics number: 8 is sent as "7". A number of 1 gives "0", the same
    // text as when there are no statistics.
    values[6] = ProfileManager::Segment(statistics) && statistics != nullptr ? std::to_string(statistics->Number() - 1)
                                                                             : std::string("0");
    values[7] = known(true, DateUtils::StringFromDatetime(DateGlobal::Now()));
    values[8] = "R=" + EnumUtils::Name(info.Region()) + " Z=" + EnumUtils::Name(info.Zone()) + " L=" + info.Language();
    return values;
}

void ZendeskManager::ConfigFieldsRequest(const std::string& identity, Fields& fields) {
    const auto values = Values();
    // An id already present in fields is overwritten. The base class is called last so that it
    // receives the request with these values in it.
    for (size_t i = 0; i < ZendeskFields::Count; ++i)
        if (fieldIds.ids[i] != 0) fields[fieldIds.ids[i]] = values[i];
    Quorvik::Third::ZendeskManager::ConfigFieldsRequest(identity, fields);
}
