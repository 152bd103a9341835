/*
 * Turns bundle JSON into a PelvaneBundle and answers lookups of its baked settings and links.
 * Register installs a loader that hands the JSON to Read; later lookups search the data inherited
 * from BundleAsset or the alternative links. The Process methods resolve the launcher manager
 * named in the bundle and pass the work on to it. Link content stays compressed in memory and is
 * decoded when a lookup hands out plain text.
 */
#include "Assets/Packages/Pelvane/Runtime/PelvaneBundle.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Json = nlohmann::ordered_json;

namespace {

// Gives empty text when decoding fails, so callers cannot tell a damaged entry from an empty one.
std::string Decode(const std::string& compressed) {
    std::string text;
    if (!StringExtension::ExtTryDecodeCompressBase64(compressed, text)) return {};
    return text;
}

// Optional field reader: a missing or null field succeeds and leaves out as it was, while a
// number, list or object in its place fails.
bool TextOf(const Json& item, const char* name, std::string& out) {
    auto it = item.find(name);
    if (it == item.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

bool PelvaneBundle::Register() {
    BundleAsset::Register();
    Vantor::Type::Register<PelvaneBundle>("PelvaneBundle", TypeName, Vantor::Type::Of<BundleAsset>());
    // A repeated call stops here and still reports success, because the loader is already in
    // place.
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto bundle = std::make_shared<PelvaneBundle>();
        if (!Read(data, *bundle, error)) return nullptr;
        return bundle;
    });
}

bool PelvaneBundle::Read(const Json& data, PelvaneBundle& bundle, std::string& error) {
    if (!BundleAsset::Read(data, bundle, error)) return false;
    // A config that is missing or not an object is skipped and the defaults stay, for example
    // linkTimeout at 60; an object that does not decode fails the whole bundle.
    if (auto it = data.find("config"); it != data.end() && it->is_object() &&
                                       !JsonUtils::VantorObjectDecode(it->dump(), bundle.config)) {
        error = "config does not read";
        return false;
    }
    if (!TextOf(data, "process", bundle.process)) {
        error = "process is not a text";
        return false;
    }
    if (auto it = data.find("alternativeLinks"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "alternativeLinks is not a list";
            return false;
        }
        for (const Json& item : *it) {
            AlternativeLink link;
            if (!item.is_object() || !TextOf(item, "url", link.url) || !TextOf(item, "target", link.target) ||
                !TextOf(item, "content", link.content) || !TextOf(item, "lastUrl", link.lastUrl)) {
                error = "alternativeLinks holds an entry that does not read";
                return false;
            }
            // Entries join the bundle one by one, so a failure further down the list leaves the
            // earlier ones in it; the loader in Register drops such a bundle.
            bundle.alternativeLinks.push_back(std::move(link));
        }
    }
    return true;
}

// Resolves the manager by name on each call and keeps no pointer. An empty name means the bundle
// has no process object, and found is then null.
bool PelvaneBundle::Process(IPelvaneProcess*& found) const {
    found = nullptr;
    if (process.empty()) return false;
    return GameLauncher::Manager<IPelvaneProcess>(process, found) && found != nullptr;
}

bool PelvaneBundle::ProcessSettings(const IPelvaneProcess::SettingsJson& settings, IPelvaneProcess::Jsons& jsons) const {
    IPelvaneProcess* found = nullptr;
    return Process(found) && found->Settings(settings, jsons);
}

bool PelvaneBundle::ProcessLinks(const IPelvaneProcess::LinkMap& links, IPelvaneProcess::LinkMap& codes) const {
    IPelvaneProcess* found = nullptr;
    return Process(found) && found->Links(links, codes);
}

std::shared_ptr<PelvaneImport> PelvaneBundle::ProcessImports(IPelvaneProcess::Content funcContent) const {
    IPelvaneProcess* found = nullptr;
    if (!Process(found)) return nullptr;
    return found->Import(std::move(funcContent));
}

bool PelvaneBundle::TrySettings(const std::string& name, std::optional<std::string>& json) const {
    json.reset();
    std::string value;
    if (!TryJsons(name, value)) return false;
    json = std::move(value);
    return true;
}

// Only the content is decoded; the url is passed through as baked. A damaged entry still returns
// true, with empty text.
bool PelvaneBundle::TryLinks(const std::string& key, std::optional<Pair>& pair) const {
    pair.reset();
    Pair code;
    if (!TryCodes(key, code)) return false;
    pair = Pair(code.first, Decode(code.second));
    return true;
}

std::string PelvaneBundle::ContentLinks(const std::string& key) const {
    std::optional<Pair> pair;
    return TryLinks(key, pair) ? pair->second : std::string();
}

bool PelvaneBundle::TryAlternativeLink(const std::string& url, const AlternativeLink*& link) const {
    link = nullptr;
    for (const AlternativeLink& entry : alternativeLinks) {
        // An entry without content is passed over, so a later one with the same url can still
        // match.
        if (entry.url == url && !entry.content.empty()) {
            // Points into alternativeLinks: the pointer holds only while the bundle lives and the
            // list is not changed. The content behind it is still compressed.
            link = &entry;
            return true;
        }
    }
    return false;
}

bool PelvaneBundle::TryAlternativeLinkByTarget(const std::string& target, std::optional<Pair>& pair) const {
    pair.reset();
    for (const AlternativeLink& entry : alternativeLinks) {
        if (entry.target == target && !entry.content.empty()) {
            pair = Pair(entry.url, Decode(entry.content));
            return true;
        }
    }
    return false;
}

// The key is not used: the same kind of importer is built for any key, and the link key is chosen
// later, when the importer calls the content function.
bool PelvaneBundle::TryConfigExternal(const std::string&, std::any& external) const {
    // The importer may outlive this call: it reads its own copy of the baked links.
    std::shared_ptr<PelvaneImport> import = ProcessImports([baked = codes](const std::string& key) {
        for (const RawCode& code : baked)
            if (code.key == key) return Decode(code.value);
        return std::string();
    });
    // Without a process object or importer the result is an empty any, yet the call still returns
    // true, so callers must check the value itself.
    external = import ? import->External() : std::any();
    return true;
}

}  // namespace Quorvik::Third
