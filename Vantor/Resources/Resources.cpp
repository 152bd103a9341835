/*
 * Loads assets from files below a root folder and caches them by the path they were asked for.
 * Load tries the cache, checks the path, looks for a file under the known extensions in turn, and
 * passes its text to Build, which picks a text asset or a registered factory. The mutex guards the
 * root and the cache but is released while a file is read and built, so a factory may itself load
 * other assets.
 */
#include "Vantor/Resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Device/FileUtils.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/ResourcePath.h"
#include "Vantor/Resources/TextAsset.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Tried in this order, so Foo.json wins over Foo.txt when both exist.
constexpr const char* kExtensions[] = {".json", ".txt", ".csv", ".tsv"};

struct State {
    std::mutex lock;
    std::string root;  // empty: the device's data folder
    std::map<std::string, std::shared_ptr<Asset>> cache;
};

State& Shared() {
    static State state;
    return state;
}

// Takes the lock itself, so it must not be called with the lock held: std::mutex is not recursive.
fs::path RootFolder() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    if (!s.root.empty()) return s.root;
    return fs::path(Device::dataPath()) / "Resources";
}

// Builds the asset of one file; null with a reason when the file is bad.
std::shared_ptr<Asset> Build(const fs::path& file, const std::string& text, std::string& typeName, std::string& error) {
    if (file.extension() != ".json") {
        typeName = TextAsset::TypeName;
        return std::make_shared<TextAsset>(text);
    }
    // The last argument turns parse exceptions off; bad input gives a discarded value instead.
    auto data = nlohmann::ordered_json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    // JSON without the type key, or whose top level is not an object, is kept as plain text.
    auto type = data.is_object() ? data.find(Resources::TypeKey) : data.end();
    if (type == data.end()) {
        typeName = TextAsset::TypeName;
        return std::make_shared<TextAsset>(text);
    }
    if (!type->is_string()) {
        error = std::string(Resources::TypeKey) + " is not a text";
        return nullptr;
    }
    typeName = type->get<std::string>();
    return AssetRegistry::Create(typeName, data, error);
}

}  // namespace

void Resources::SetRoot(const std::string& folder) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.root = folder;
    // Cached assets came from the old root, and the same path may name another file under the new
    // one.
    s.cache.clear();
}

std::string Resources::Root() { return RootFolder().string(); }

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    auto& s = Shared();
    {
        std::lock_guard guard(s.lock);
        auto it = s.cache.find(path);
        if (it != s.cache.end()) return it->second;
    }
    fs::path root = RootFolder();
    std::string error;
    // The bare path is checked before an extension is added, because the extension can hide a bad
    // part: ".." plus ".json" gives "...json", which passes the test for "..".
    if (!ResourcePath::IsSafe(path, error)) {
        Debug::LogError("Resources: refused path \"" + path + "\" (" + error + ")");
        return nullptr;
    }
    for (const char* extension : kExtensions) {
        fs::path file;
        if (!ResourcePath::TryResolve(root, path + extension, file, error)) {
            Debug::LogError("Resources: refused path \"" + path + "\" (" + error + ")");
            return nullptr;
        }
        std::error_code ec;
        // The search moves on when there is no such file; a file that exists but cannot be built
        // ends it with an error.
        if (!fs::is_regular_file(file, ec)) continue;
        std::string text;
        std::string typeName;
        std::shared_ptr<Asset> asset;
        if (FileUtils::ReadBounded(file, MaxFileBytes, text, error)) asset = Build(file, text, typeName, error);
        if (!asset) {
            Debug::LogError("Resources: cannot load " + path + " from " + file.string() + " (" + error + ")");
            return nullptr;
        }
        // Filled in before the asset enters the cache, where other threads can see it.
        asset->path_ = path;
        asset->name_ = fs::path(path).filename().string();
        asset->typeName_ = typeName;
        std::lock_guard guard(s.lock);
        // If another thread cached the path meanwhile, emplace keeps that asset and both callers
        // share it.
        return s.cache.emplace(path, asset).first->second;
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>(path);
    // A template registered under the path is what the path names; files are read otherwise.
    MainThread::Post([request] {
        if (Templates::Has(request->path()))
            request->Finish(Templates::Load(request->path()));
        else
            request->Finish(Load(request->path()));
    });
    return request;
}

std::vector<std::string> Resources::Paths(const std::string& folder) {
    std::vector<std::string> paths;
    fs::path root = RootFolder();
    fs::path start = root;
    std::string error;
    if (!folder.empty() && !ResourcePath::TryResolve(root, folder, start, error)) {
        Debug::LogError("Resources: refused folder \"" + folder + "\" (" + error + ")");
        return paths;
    }
    std::error_code ec;
    fs::path base = fs::weakly_canonical(root, ec);
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto extension = it->path().extension().string();
        if (std::find(std::begin(kExtensions), std::end(kExtensions), extension) == std::end(kExtensions)) continue;
        fs::path relative = it->path().lexically_relative(base);
        // Gives the form Load takes: Settings/Foo.json under the root becomes Settings/Foo.
        paths.push_back(relative.replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    // Foo.json and Foo.txt give the same path; unique removes equal neighbours, hence the sort
    // first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

bool Resources::IsLoaded(const std::string& path) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.cache.count(path) != 0;
}

void Resources::Unload(const std::string& path) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    // Holders of the asset keep it alive; the next Load reads the file again.
    s.cache.erase(path);
}

void Resources::UnloadAll() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.cache.clear();
}

}  // namespace Vantor
