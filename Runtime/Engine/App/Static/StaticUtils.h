#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quorvik::Engine {

// The class initialisation pass over the start-up table.
class StaticUtils {
public:
    using Map = std::map<std::string, std::vector<std::string>>;
    using Log = std::function<void(const std::string& line)>;

    // Over every source of the table in order: "Source:<name>", then each row's type.
    static void BuiltinInitialize(const std::string& reason, Map* map);
    // Runs the class initialisation of a marked type (once per process) and of its marked bases;
    // false when the type is unknown or unmarked.
    static bool TypeInitialize(const std::string& fullName, const Log& log);
    // Appends the type's name to the list of its assembly.
    static void TypeMap(Map* map, const std::string& assembly, const std::string& fullName);

    // Forgets which class initialisers ran (tests boot more than once per process).
    static void Reset();

    // "{prefix}{count}\n---\n{lines}\n---"; lines are collected only in development builds.
    static std::string Message(const std::string& prefix, const std::vector<std::string>& lines);
};

}  // namespace Quorvik::Engine
