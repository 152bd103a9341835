/*
 * Reads the app list from a built-in resource and asks the native check about each entry.
 * InstalledApps loads the list anew on each call and returns bundle ids in list order.
 */
#include "Pelvane/Core/CrossPromoHelper.h"

#include "Pelvane/Core/CrossPromoAppCheck.h"
#include "Pelvane/Core/JSON.h"

namespace Pelvane {

std::vector<CrossPromoHelper::App> CrossPromoHelper::Apps() {
    std::vector<App> apps;
    const auto list = JSON::DeserializeFromResources<JSON::Json>("CrossPromoApps", JSON::Json::array(), true);
    if (!list.is_array()) return apps;
    // Entries that are not objects are skipped; a missing or non-string field stays empty, and the
    // entry is kept.
    for (const auto& item : list) {
        if (!item.is_object()) continue;
        App app;
        if (auto it = item.find("BundleId"); it != item.end() && it->is_string()) app.BundleId = it->get<std::string>();
        if (auto it = item.find("UrlScheme"); it != item.end() && it->is_string()) app.UrlScheme = it->get<std::string>();
        apps.push_back(std::move(app));
    }
    return apps;
}

std::vector<std::string> CrossPromoHelper::InstalledApps() {
    std::vector<std::string> installed;
    for (const auto& app : Apps()) {
        const bool found = CrossPromoAppCheck::CheckIfInstalled(app.BundleId, app.UrlScheme + "://");
        // The text is built only when an info sink exists; the check itself runs either way.
        if (auto* sink = Logging::Logs::Info())
            sink->Log("[PVSSDK][CrossPromo] Checking if app installed (\"" + app.BundleId + "\", \"" + app.UrlScheme +
                      "\") -> " + (found ? "True" : "False"));
        if (found) installed.push_back(app.BundleId);
    }
    return installed;
}

}  // namespace Pelvane
