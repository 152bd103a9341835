#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Quorvik::Engine {

// The start-up table: per source and assembly the ordered type names whose class
// initialisation runs, and the catalogue that maps a type name to its initialiser.
class StaticTypes {
public:
    struct Type {
        std::string simpleName;
        std::function<void()> initialize;  // empty for a generic definition, which runs nothing
        std::vector<std::string> bases;    // marked base types and interfaces, in declared order
        bool marked = true;
    };
    // Source name to assembly name to type names, each map in insertion order.
    using Assemblies = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using Table = std::vector<std::pair<std::string, Assemblies>>;

    // The built-in "Static" and "Dynamic" sources (filled on first use).
    static const Table& Sources();
    // Appends (assembly, type name) pairs to a source; false when a pair cannot be added.
    static bool Extend(const std::string& source, const std::vector<std::pair<std::string, std::string>>& values);

    // Makes a type known by its full name; later definitions replace earlier ones.
    static void Define(const std::string& fullName, Type type);
    // A record type of `JsonClass<T>`: the record, then its constructed record base, whose
    // initialiser (`T::StaticInitialize`) queues the field table; both log in the pass.
    template <typename Record>
    static void DefineRecord(const std::string& fullName, const std::string& simpleName) {
        DefineRecord(fullName, simpleName, [] { Record::StaticInitialize(); });
    }
    static void DefineRecord(const std::string& fullName, const std::string& simpleName, std::function<void()> initialize);
    // The catalogue entry; null when no type has that name.
    static Type* Find(const std::string& fullName);
};

}  // namespace Quorvik::Engine
