#include "Runtime/Engine/App/App.h"

#include <filesystem>

#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {
namespace {

struct Facts {
    App::AppPlatform platform;
    App::AppOptions options;
    App::AppPath path;
};

Facts& Shared() {
    static Facts facts;
    return facts;
}

}  // namespace

const App::AppPlatform& App::Platform() { return Shared().platform; }
const App::AppOptions& App::Options() { return Shared().options; }
const App::AppPath& App::Path() { return Shared().path; }
void App::SetPlatform(const AppPlatform& platform) { Shared().platform = platform; }
void App::SetOptions(const AppOptions& options) { Shared().options = options; }
void App::SetPath(const AppPath& path) { Shared().path = path; }

bool App::AppOptions::DevValue(const std::string& key, bool& value) const {
    value = false;
    if (!unlocked) return false;
    auto found = devs.find(key);
    if (found == devs.end()) return false;
    value = found->second;
    return true;
}

App::AppPath::AppPath(const std::string& uid) : AppPath(uid, Vantor::Device::persistentDataPath()) {}

App::AppPath::AppPath(const std::string& uid, const std::string& persistent) : absolutePersistent(persistent) {
    // The id names a file inside the persistent folder: separators cannot lead it elsewhere.
    std::string name = uid;
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    if (persistent.empty() || name.empty() || name == "." || name == "..") return;
    // The extension replaces any dot suffix of the id, as a file-name change would.
    std::filesystem::path file = std::filesystem::path(persistent) / name;
    file.replace_extension("txt");
    absoluteLogQuor = file.string();
}

bool App::AppPath::HasLog(std::string& log) const {
    log = absoluteLogQuor;
    return !log.empty();
}

}  // namespace Quorvik::Engine
