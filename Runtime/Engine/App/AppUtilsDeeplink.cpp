#include "Runtime/Engine/App/AppUtilsDeeplink.h"

#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Helpers/UriExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "Deeplink";

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

void Refuse(const std::string& why) {
    if (ValueLog::HasSink()) ValueLog::Warning(Sender, "Refused link:<" + why + ">");
}

}  // namespace

std::string AppUtils::Deeplink::PackageScheme(std::string_view package) {
    std::string scheme;
    for (char c : package) {
        if (c != '.') scheme += c;
    }
    return scheme;
}

bool AppUtils::Deeplink::DecodeLink(std::string_view link, std::string_view package,
                                    std::shared_ptr<JsonObject>& options) {
    return Decode(link, PackageScheme(package), "app", options);
}

bool AppUtils::Deeplink::DecodeLink(std::string_view link, std::string_view package, std::string_view host,
                                    std::shared_ptr<JsonObject>& options) {
    return Decode(link, PackageScheme(package), host, options);
}

bool AppUtils::Deeplink::Decode(std::string_view link, std::string_view scheme, std::string_view host,
                                std::shared_ptr<JsonObject>& options) {
    options = nullptr;
    if (Blank(link) || Blank(scheme) || Blank(host)) return false;
    Uri uri;
    if (!Uri::TryParse(link, uri) || !uri.IsAbsoluteUri()) return false;
    if (Lower(uri.Scheme()) != Lower(scheme) || uri.Host() != host) return false;
    const std::string query = UriExtension::ExtQuery(uri);
    if (query.empty()) return false;
    if (query.size() > MaxQuery) {
        Refuse("query of " + std::to_string(query.size()) + " characters");
        return false;
    }
    auto bytes = DataUtils::FromUrlBase64(query);
    if (!bytes) {
        Refuse("not URL-safe Base64");
        return false;
    }
    auto text = DataUtils::FromCompress(bytes.Value(), MaxInflate);
    if (!text) {
        Refuse("not compressed within " + std::to_string(MaxInflate) + " bytes");
        return false;
    }
    const std::string json = DataUtils::ToUTF8(text.Value());
    if (Depth(json) > MaxDepth) {
        Refuse("nested deeper than " + std::to_string(MaxDepth));
        return false;
    }
    std::shared_ptr<JsonObject> map;
    if (!JsonUtils::ObjectDecode(json, map)) return false;
    options = std::move(map);
    return true;
}

bool AppUtils::Deeplink::EditorLink(std::string& link) {
    link.clear();
    return false;
}

int32_t AppUtils::Deeplink::Depth(std::string_view json) {
    int32_t depth = 0;
    int32_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace Quorvik::Engine
