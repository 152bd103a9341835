#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Database/ResourceRefer.h"
#include "Runtime/Engine/Database/StreamRefer.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The index of the loadable assets by type, read from the resource "Database".
class AppDatabase : public Vantor::Asset {
public:
    static constexpr const char* Name = "Database";
    static constexpr const char* TypeName = "Quorvik.Engine.AppDatabase";

    struct DatabaseResource {
        std::string type;
        std::string assembly;
        std::vector<ResourceRefer> refers;
    };
    struct DatabaseStream {
        std::string type;
        std::string assembly;
        std::vector<StreamRefer> refers;
    };
    template <typename R>
    using Raw = std::vector<std::pair<const Vantor::Type*, std::vector<R>>>;

    // The resource as a database ready for lookups; a missing one gives an empty database
    // (logged). Registers the asset type on first use.
    static std::shared_ptr<AppDatabase> Launch(const App::AppPlatform& platform);
    // The resource alone, null when there is none.
    static std::shared_ptr<AppDatabase> Launch();
    static void RegisterAssetType();
    // The registrations of the types the index names: each global service adds its own (through
    // AppGlobal::Initializer, at start-up), and they all run before the index is read. Thread-safe.
    static void AddTypeRegistration(void (*registerTypes)());
    static void RunTypeRegistrations();

    std::vector<DatabaseResource> recordsResource;
    std::vector<DatabaseStream> recordsStream;

    bool RuntimeDatabase(std::pair<const Raw<ResourceRefer>*, const Raw<StreamRefer>*>& database) const;

    // Every reference of T and its derived types, filtered by file name when `asset` is not blank:
    // types in index order, each type's references from the last to the first.
    template <typename T>
    void ResourceAssets(const std::string& asset, std::vector<ResourceRefer>& result) const {
        Lookup(databaseResource, Vantor::Type::Of<T>(), asset, result);
    }
    template <typename T>
    void ResourceAssets(std::vector<ResourceRefer>& result) const {
        ResourceAssets<T>("", result);
    }
    template <typename T>
    class ResourceSequence;
    template <typename T>
    class StreamSequence;
    // A lazy sequence of the same references: each walk leases a pooled list on its first step
    // and returns it when it ends or is dropped.
    template <typename T>
    ResourceSequence<T> ResourceAssets() const {
        return ResourceSequence<T>(this);
    }
    template <typename T>
    void StreamAssets(const std::string& asset, std::vector<StreamRefer>& result) const {
        Lookup(databaseStream, Vantor::Type::Of<T>(), asset, result);
    }
    template <typename T>
    void StreamAssets(std::vector<StreamRefer>& result) const {
        StreamAssets<T>("", result);
    }
    // A lazy sequence of started streaming reads, one per reference; advancing (or dropping the
    // walk) disposes the previous read, so take what is needed from a read before going on.
    template <typename T>
    StreamSequence<T> StreamAssets() const {
        return StreamSequence<T>(this);
    }

    // Counts of indexed types.
    size_t CountResources() const { return databaseResource.size(); }
    size_t CountStreams() const { return databaseStream.size(); }

private:
    template <typename R>
    static void Lookup(const Raw<R>& raw, const Vantor::Type* type, const std::string& asset, std::vector<R>& result);
    static bool FileNameIs(const std::string& path, const std::string& asset);
    template <typename Record, typename R>
    static Raw<R> DatabaseToRaw(const std::vector<Record>& records);
    template <typename R>
    static void FilterRaw(Raw<R>& into, Raw<R>&& from);
    void PrepareRaw();

    Raw<ResourceRefer> databaseResource;
    Raw<StreamRefer> databaseStream;
};

template <typename T>
class AppDatabase::ResourceSequence {
public:
    class iterator {
    public:
        explicit iterator(const AppDatabase* database) {
            if (database == nullptr) return;
            list = PoolStackList<ResourceRefer>::Stack();
            database->ResourceAssets<T>(list.Unit());
            if (list->empty()) list.Dispose();
        }
        const ResourceRefer& operator*() const { return list.Unit()[at]; }
        const ResourceRefer* operator->() const { return &list.Unit()[at]; }
        iterator& operator++() {
            if (++at >= list->size()) list.Dispose();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return !list.Leased(); }

    private:
        PoolStack::Stack<std::vector<ResourceRefer>> list;
        size_t at = 0;
    };

    explicit ResourceSequence(const AppDatabase* database) : database(database) {}
    iterator begin() const { return iterator(database); }
    std::default_sentinel_t end() const { return {}; }

private:
    const AppDatabase* database;
};

template <typename T>
class AppDatabase::StreamSequence {
public:
    class iterator {
    public:
        explicit iterator(const AppDatabase* database) {
            if (database == nullptr) return;
            list = PoolStackList<StreamRefer>::Stack();
            database->StreamAssets<T>(list.Unit());
            Start();
        }
        ~iterator() { Stop(); }
        iterator(iterator&&) = default;
        iterator& operator=(iterator&&) = default;
        const std::shared_ptr<WaitForStream>& operator*() const { return read; }
        iterator& operator++() {
            ++at;
            Start();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return read == nullptr; }

    private:
        void Stop() {
            if (read) read->Dispose();
            read.reset();
        }
        // The previous read is disposed before the next one starts.
        void Start() {
            Stop();
            if (!list.Leased()) return;
            if (at >= list->size()) {
                list.Dispose();
                return;
            }
            read = list.Unit()[at].ResourceRequest();
        }
        PoolStack::Stack<std::vector<StreamRefer>> list;
        size_t at = 0;
        std::shared_ptr<WaitForStream> read;
    };

    explicit StreamSequence(const AppDatabase* database) : database(database) {}
    iterator begin() const { return iterator(database); }
    std::default_sentinel_t end() const { return {}; }

private:
    const AppDatabase* database;
};

template <typename R>
void AppDatabase::Lookup(const Raw<R>& raw, const Vantor::Type* type, const std::string& asset,
                         std::vector<R>& result) {
    if (type == nullptr) return;
    const bool all = asset.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
    for (const auto& [indexed, refers] : raw) {
        if (!Vantor::Type::IsA(indexed, type)) continue;
        for (auto it = refers.rbegin(); it != refers.rend(); ++it) {
            if (all || FileNameIs(it->Path(), asset)) result.push_back(*it);
        }
    }
}

}  // namespace Quorvik::Engine
