/*
 * Converts the "Predownloaded" object between JSON and a map from requested URL to replacement
 * URL.
 */
#pragma once

#include <map>
#include <string>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

// URLs served by other URLs (usually "resources://" built-in files), from the JSON resource
// "FileDownloader".
struct FileDownloaderSettings {
    std::map<std::string, std::string> Predownloaded;
};

inline void from_json(const JSON::Json& json, FileDownloaderSettings& settings) {
    // Cleared first, so a missing or null "Predownloaded" gives an empty map instead of keeping
    // earlier entries. Entries whose value is not a string are skipped.
    settings = {};
    auto found = json.find("Predownloaded");
    if (found == json.end() || found->is_null()) return;
    for (const auto& [url, replacement] : found->items())
        if (replacement.is_string()) settings.Predownloaded[url] = replacement.get<std::string>();
}

inline void to_json(JSON::Json& json, const FileDownloaderSettings& settings) {
    json = JSON::Json::object();
    json["Predownloaded"] = JSON::Json::object();
    for (const auto& [url, replacement] : settings.Predownloaded) json["Predownloaded"][url] = replacement;
}

}  // namespace Pelvane
