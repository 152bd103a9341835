#include "Runtime/Engine/Database/AppDatabase.h"

#include <mutex>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "Database";
using Json = Vantor::AssetRegistry::Json;

std::mutex& RegistrationsLock() {
    static std::mutex lock;
    return lock;
}

std::vector<void (*)()>& Registrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

template <typename Record, typename R>
bool ReadRecords(const Json& value, std::vector<Record>& records, std::string& error) {
    if (!value.is_array()) {
        error = "not a list";
        return false;
    }
    for (const auto& item : value) {
        if (!item.is_object()) {
            error = "a record is not an object";
            return false;
        }
        Record record;
        record.type = item.value("type", "");
        record.assembly = item.value("assembly", "");
        auto refers = item.find("refers");
        if (refers != item.end() && refers->is_array()) {
            for (const auto& path : *refers) {
                if (path.is_string()) record.refers.emplace_back(path.get<std::string>());
            }
        }
        records.push_back(std::move(record));
    }
    return true;
}

}  // namespace

void AppDatabase::RegisterAssetType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto database = std::make_shared<AppDatabase>();
        if (!data.is_object()) {
            error = "not a JSON object";
            return nullptr;
        }
        if (auto found = data.find("recordsResource"); found != data.end() && !found->is_null()) {
            if (!ReadRecords<DatabaseResource, ResourceRefer>(*found, database->recordsResource, error)) return nullptr;
        }
        if (auto found = data.find("recordsStream"); found != data.end() && !found->is_null()) {
            if (!ReadRecords<DatabaseStream, StreamRefer>(*found, database->recordsStream, error)) return nullptr;
        }
        return database;
    });
    if (!Vantor::Type::Find(TypeName)) Vantor::Type::Register<AppDatabase>("AppDatabase", TypeName);
}

std::shared_ptr<AppDatabase> AppDatabase::Launch() {
    RegisterAssetType();
    return Vantor::Resources::Load<AppDatabase>(Name);
}

std::shared_ptr<AppDatabase> AppDatabase::Launch(const App::AppPlatform& platform) {
    auto database = Launch();
    if (!database) {
        // Outside the editor nothing can build the index; the run goes on without assets.
        Warn("Check logic, doesn't exist <" + std::string(Name) + ">");
        database = std::make_shared<AppDatabase>();
    }
    // The editor would rebuild the index from its folders; that path is empty here, so every
    // run reads the stored records.
    (void)platform;
    database->PrepareRaw();
    if (auto* log = Dev::Log()) {
        log->Message(Sender, "Count resources: " + std::to_string(database->databaseResource.size()));
        log->Message(Sender, "Count steams: " + std::to_string(database->databaseStream.size()));
    }
    return database;
}

void AppDatabase::AddTypeRegistration(void (*registerTypes)()) {
    std::lock_guard lock(RegistrationsLock());
    Registrations().push_back(registerTypes);
}

void AppDatabase::RunTypeRegistrations() {
    std::vector<void (*)()> registrations;
    {
        std::lock_guard lock(RegistrationsLock());
        registrations = Registrations();
    }
    for (auto* registerTypes : registrations) registerTypes();
}

void AppDatabase::PrepareRaw() {
    // The index names service types, which their own initialisers make known.
    RunTypeRegistrations();
    FilterRaw(databaseResource, DatabaseToRaw<DatabaseResource, ResourceRefer>(recordsResource));
    FilterRaw(databaseStream, DatabaseToRaw<DatabaseStream, StreamRefer>(recordsStream));
}

template <typename Record, typename R>
AppDatabase::Raw<R> AppDatabase::DatabaseToRaw(const std::vector<Record>& records) {
    Raw<R> raw;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        // Records resolve among the program's own registered types, with or without a module.
        const Vantor::Type* type = Vantor::Type::Find(record->type);
        if (type == nullptr) {
            Warn("Check logic, doesn't exist type <" + record->type + ">");
            continue;
        }
        auto entry = std::find_if(raw.begin(), raw.end(), [&](const auto& e) { return e.first == type; });
        if (entry == raw.end()) {
            raw.emplace_back(type, std::vector<R>{});
            entry = std::prev(raw.end());
        }
        entry->second.insert(entry->second.end(), record->refers.begin(), record->refers.end());
    }
    return raw;
}

template <typename R>
void AppDatabase::FilterRaw(Raw<R>& into, Raw<R>&& from) {
    for (auto& item : from) {
        auto entry = std::find_if(into.begin(), into.end(), [&](const auto& e) { return e.first == item.first; });
        if (entry == into.end()) {
            into.push_back(std::move(item));
        } else {
            entry->second.insert(entry->second.end(), item.second.begin(), item.second.end());
        }
    }
}

bool AppDatabase::RuntimeDatabase(std::pair<const Raw<ResourceRefer>*, const Raw<StreamRefer>*>& database) const {
    database = {&databaseResource, &databaseStream};
    return true;
}

bool AppDatabase::FileNameIs(const std::string& path, const std::string& asset) {
    const size_t slash = path.find_last_of("/\\");
    return (slash == std::string::npos ? path : path.substr(slash + 1)) == asset;
}

}  // namespace Quorvik::Engine
