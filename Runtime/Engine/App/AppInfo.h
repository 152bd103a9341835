#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/CountryCode.h"
#include "Runtime/Engine/Values/Version.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The device and application facts, read once at start-up.
class App::AppInfo {
public:
    using Metas = std::vector<std::pair<std::string, std::string>>;
    using MetadataEvent = Vantor::Event<std::string, Metas>;
    // Where a device without its own identifier keeps the one made for it.
    static constexpr const char* PrefsUserId = "app.info.uid";

    AppInfo();  // empty facts (tests)
    explicit AppInfo(const AppPlatform& platform);

    const std::string& Bundle() const { return bundle; }
    const std::string& Version() const { return version; }
    const std::string& Build() const { return build; }
    const std::string& VersionBuild() const { return versionBuild; }
    const Quorvik::Engine::Version& VersionSystem() const { return versionSystem; }
    const std::string& Launch() const { return launch; }
    const std::string& UID() const { return userId; }
    const std::pair<std::string, std::string>& Guest() const { return guest; }
    const std::string& EngineLicense() const { return engineLicense; }
    const std::string& Language() const { return language; }
    CountryCode Region() const { return region; }
    CountryCode Zone() const { return zone; }
    const std::string& Install() const { return install; }
    const std::string& Sandbox() const { return sandbox; }
    const std::string& Model() const { return model; }
    const std::string& Vendor() const { return vendor; }
    const std::string& OS() const { return os; }
    const std::string& GPU() const { return gpu; }
    const std::string& Signature() const { return signature; }

    // Subscribers hear of groups published after they subscribed.
    MetadataEvent& MetadataHandlers() { return *handlers; }
    // Publishes a group: to the crash reporter, the records (replacing a group of that name)
    // and the subscribers.
    void MetadataUser(const std::string& system, const Metas& metas);
    const std::map<std::string, Metas>& MetadataUser() const { return metaRecords; }

    // The crash reporter's user metadata (lower-case "group_key" to lower-case value); the
    // stand-in for the engine's reporter.
    static const std::map<std::string, std::string>& CrashMetadata();
    // One entry as given (outside services name their own keys).
    static void SetCrashMetadata(const std::string& key, const std::string& value);
    static void ClearCrashMetadata();

private:
    static std::string UserId(const std::string& device);

    std::shared_ptr<MetadataEvent> handlers = std::make_shared<MetadataEvent>();
    std::string bundle;
    std::string version;
    std::string build = "-";
    std::string versionBuild;
    Quorvik::Engine::Version versionSystem{0, 0};
    std::string launch;
    std::string userId;
    std::string userName;
    std::pair<std::string, std::string> guest;
    std::string engine;
    std::string engineLicense;
    std::string language;
    CountryCode region = CountryCode::GB;
    CountryCode zone = CountryCode::GB;
    std::string install;
    std::string store;
    std::string sandbox;
    std::string model;
    std::string vendor;
    std::string os;
    std::string gpu;
    std::string signature;
    std::map<std::string, Metas> metaRecords;
};

}  // namespace Quorvik::Engine
