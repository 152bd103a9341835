#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Pools/Stack/PoolStack.h"

namespace Quorvik::Engine {

// Line logs for start-up reports; they collect only in debug builds.
class PoolStackLog {
public:
    class StringLog {
    public:
        explicit StringLog(int32_t count);
        void Append(const std::string& line);
        void Clear();
        // "{prefix}{count}\n---\n{lines joined by \n}\n---"; empty text when nothing is collected.
        std::string Message(const std::string& prefix) const;
        std::string Message(const char* prefix) const { return Message(std::string(prefix ? prefix : "")); }
        bool Collects() const { return log.has_value(); }

    private:
        std::optional<std::vector<std::string>> log;
    };

    static PoolStack::Pool<StringLog>& Pool();
    static PoolStack::Stack<StringLog> Stack() { return Pool().Stack(); }
};

}  // namespace Quorvik::Engine
