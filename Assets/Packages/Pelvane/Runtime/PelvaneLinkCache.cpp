/*
 * Keeps downloaded link texts by key in memory and mirrors them in one JSON file tied to the app
 * build. LoadAsync and SaveAsync run the file work on a worker, then return to the main thread
 * before touching the cache or its flags. The map holds the items, while a separate list of keys
 * keeps the order in which they were first set, so each key in the list must also be in the map. A
 * dirty flag and a generation counter tell SaveAsync whether there is anything to write and
 * whether the write covered the latest change.
 */
#include "Assets/Packages/Pelvane/Runtime/PelvaneLinkCache.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "Pelvane/Core/JSON.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Dev/DevLog.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Json = Pelvane::JSON::Json;

namespace {

constexpr const char* Sender = "PelvaneLinkCache";

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}
void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

// What ReadFile brings back from the worker. ok with null set means the file held a bare JSON
// null; ok without items means a valid record that lists nothing. error has a meaning only when ok
// is false.
struct Loaded {
    bool ok = false;
    bool null = false;
    bool items = false;
    std::string error;
    std::string buildVersion;
    std::vector<std::tuple<std::string, std::string, std::string>> entries;
};

// A missing or null field passes and leaves out unchanged, so an entry without a key arrives with
// an empty one and is dropped in LoadAsync.
bool TextField(const Json& item, const char* name, std::string& out) {
    auto it = item.find(name);
    if (it == item.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// Reads and checks the whole file; any thread.
Loaded ReadFile(const std::string& path) {
    Loaded loaded;
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) {
        loaded.error = code.message();
        return loaded;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > PelvaneLinkCache::MaxFileBytes) {
        loaded.error = "file of " + std::to_string(size) + " bytes is over the limit";
        return loaded;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        loaded.error = "file cannot be opened";
        return loaded;
    }
    std::string text(static_cast<size_t>(size), '\0');
    // Reading fewer bytes than the measured size fails the stream, so a file that shrank in
    // between is rejected rather than parsed in part.
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        loaded.error = "file cannot be read";
        return loaded;
    }
    Json data;
    if (!Pelvane::JSON::TryParse(text, PelvaneLinkCache::MaxFileBytes, data, loaded.error)) return loaded;
    if (data.is_null()) {
        loaded.ok = true;
        loaded.null = true;
        return loaded;
    }
    if (!data.is_object() || !TextField(data, "buildVersion", loaded.buildVersion)) {
        loaded.error = "not a cache record";
        return loaded;
    }
    if (auto it = data.find("items"); it != data.end() && !it->is_null()) {
        loaded.items = true;
        // One malformed entry or a list over the limit rejects the whole file, and LoadAsync then
        // deletes it.
        if (!it->is_array() || it->size() > PelvaneLinkCache::MaxItems) {
            loaded.error = "items is not a bounded list";
            return loaded;
        }
        for (const Json& item : *it) {
            std::string key, url, content;
            if (!item.is_object() || !TextField(item, "key", key) || !TextField(item, "url", url) ||
                !TextField(item, "content", content)) {
                loaded.error = "items holds an entry that does not read";
                return loaded;
            }
            loaded.entries.emplace_back(std::move(key), std::move(url), std::move(content));
        }
    }
    loaded.ok = true;
    return loaded;
}

// Writes the text beside the cache file, then moves it into place; any thread.
std::optional<std::string> WriteFile(const std::string& path, const std::string& temp, const std::string& text) {
    std::error_code code;
    // The result is not checked here: if the folder could not be made, opening the temporary file
    // below fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), code);
    {
        // The inner block closes the stream before the rename, since some platforms refuse to move
        // a file that is still open.
        std::ofstream stream(temp, std::ios::binary | std::ios::trunc);
        if (!stream) return "cannot open " + temp;
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        stream.flush();
        if (!stream) return "cannot write " + temp;
    }
    if (std::filesystem::exists(path, code)) std::filesystem::remove(path, code);
    if (code) return code.message();
    std::filesystem::rename(temp, path, code);
    if (code) return code.message();
    return std::nullopt;
}

}  // namespace

std::string PelvaneLinkCache::FilePath() {
    return (std::filesystem::path(Vantor::Device::persistentDataPath()) / FILE_NAME).string();
}

std::string PelvaneLinkCache::TempFilePath() { return FilePath() + TEMPRARY_FORMAT; }

std::string PelvaneLinkCache::BuildVersion() { return App::Info().VersionBuild(); }

void PelvaneLinkCache::Set(const std::string& key, const std::string& url, const std::string& content) {
    // Setting a known key again replaces its item but keeps its place: after a, b, a the order is
    // still a, b.
    if (cache.find(key) == cache.end()) order.push_back(key);
    cache[key] = CacheItem{url, content};
    isDirty = true;
    // Lets a running SaveAsync notice this change, which the dirty flag alone cannot show because
    // it is already true.
    ++generation;
}

std::vector<std::tuple<std::string, std::string, std::string>> PelvaneLinkCache::GetAll() const {
    std::vector<std::tuple<std::string, std::string, std::string>> all;
    all.reserve(order.size());
    for (const std::string& key : order) {
        const CacheItem& item = cache.at(key);
        all.emplace_back(key, item.url, item.content);
    }
    return all;
}

Vantor::Task<void> PelvaneLinkCache::LoadAsync(Vantor::CancellationToken token) {
    // Memory is emptied before the file is looked for, so a missing file leaves an empty cache.
    cache.clear();
    order.clear();
    const std::string path = FilePath();
    std::error_code code;
    if (!std::filesystem::exists(path, code)) co_return;
    std::function<Loaded()> work = [path] { return ReadFile(path); };
    Vantor::Task<Loaded> worker = Vantor::Tasks::Run(work);
    Loaded loaded = co_await worker;
    // The worker has only filled its own Loaded record; the members are changed from here on, back
    // on the main thread.
    co_await Vantor::Tasks::SwitchToMainThread();
    // Cancelling throws before any loaded entry is taken over and before the file can be deleted.
    token.ThrowIfCancellationRequested();
    if (!loaded.ok) {
        Warning("Unable to read cache: " + loaded.error);
        Delete();
        co_return;
    }
    if (loaded.null) {
        Message("Unable to deserialize cache data. Deleting cache");
        Delete();
        co_return;
    }
    const std::string current = BuildVersion();
    // Links belong to the build that stored them: any difference in the version text, older or
    // newer, discards the file.
    if (loaded.buildVersion != current) {
        Message("App version changed from " + loaded.buildVersion + " to " + current + ". Deleting cache");
        Delete();
        co_return;
    }
    if (!loaded.items) co_return;
    for (auto& entry : loaded.entries) {
        const std::string& key = std::get<0>(entry);
        if (key.empty()) continue;
        // For a key listed twice, the last entry's content wins at the first entry's position.
        if (cache.find(key) == cache.end()) order.push_back(key);
        cache[key] = CacheItem{std::move(std::get<1>(entry)), std::move(std::get<2>(entry))};
    }
    Message("Loaded " + std::to_string(cache.size()) + " cached items");
}

Vantor::Task<void> PelvaneLinkCache::SaveAsync(Vantor::CancellationToken token) {
    if (!isDirty) co_return;
    Json data = Json::object();
    data["buildVersion"] = BuildVersion();
    Json items = Json::array();
    // Written in list order, so a later load restores the same order.
    for (const std::string& key : order) {
        const CacheItem& item = cache.at(key);
        items.push_back(Json{{"key", key}, {"url", item.url}, {"content", item.content}});
    }
    data["items"] = std::move(items);
    // Example: taken at 5, a Set during the write makes it 6, the comparison below fails and the
    // next SaveAsync writes again.
    const uint64_t snapshot = generation;
    const size_t count = cache.size();
    const std::string path = FilePath();
    const std::string temp = TempFilePath();
    // Shared because std::function copies its callable; each copy then holds a pointer instead of
    // the whole document. Serializing also happens on the worker.
    auto snapshotData = std::make_shared<Json>(std::move(data));
    std::function<std::optional<std::string>()> work = [snapshotData, path, temp] {
        return WriteFile(path, temp, Pelvane::JSON::Serialize(*snapshotData));
    };
    Vantor::Task<std::optional<std::string>> worker = Vantor::Tasks::Run(work);
    std::optional<std::string> failure = co_await worker;
    co_await Vantor::Tasks::SwitchToMainThread();
    // The write has already finished here. Cancelling skips the bookkeeping, so the cache stays
    // dirty and a later save repeats the write.
    token.ThrowIfCancellationRequested();
    if (failure) {
        // The dirty flag is left set, so the next SaveAsync tries again.
        Warning("Error saving cache: " + *failure);
        co_return;
    }
    // A Set made while the file was written is not in it: the cache stays dirty for it.
    if (generation == snapshot) isDirty = false;
    Message("Saved " + std::to_string(count) + " cached items (async)");
}

// Empties memory before touching the disk, so the links are gone from the cache even if a file
// cannot be removed. Clearing the dirty flag keeps the next SaveAsync from writing an empty
// record.
void PelvaneLinkCache::Delete() {
    cache.clear();
    order.clear();
    isDirty = false;
    std::error_code code;
    for (const std::string& path : {FilePath(), TempFilePath()}) {
        // A file that does not exist is no error; the temporary one is usually absent, because a
        // successful save renames it.
        if (std::filesystem::exists(path, code)) std::filesystem::remove(path, code);
        if (code) {
            Warning("Error deleting cache: " + code.message());
            return;
        }
    }
    Warning("Links have been deleted");
}

}  // namespace Quorvik::Third
