/*
 * Appends log lines under a mutex and answers questions about them from a copy, so a test can read
 * while other threads still log. Messages, Count and Has all build on Lines.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "QX/Utilities/ILogger.h"
#include "QX/Utilities/LogProvider.h"

// Keeps every line the SDK logs while it is added to LogProvider::Shared (tests only: the
// game's sink discards every line).
class RecordingLogger : public QX::Utilities::ILogger {
public:
    struct Line {
        QX::Utilities::LogLevel level;
        std::string category;
        std::string message;
    };

    void Log(QX::Utilities::LogLevel level, const QX::Utilities::LogCategory& category,
             const std::string& message) override {
        std::lock_guard guard(lock_);
        lines_.push_back({level, category.Category, message});
    }
    // Returns a copy because a reference would leave the lock's protection as soon as this
    // returns.
    std::vector<Line> Lines() const {
        std::lock_guard guard(lock_);
        return lines_;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& line : Lines()) messages.push_back(line.message);
        return messages;
    }
    // Lines that contain `part`.
    int Count(const std::string& part) const {
        // Kept in a local so that begin and end come from the same vector.
        auto messages = Messages();
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const std::string& m) {
            return m.find(part) != std::string::npos;
        }));
    }
    bool Has(const std::string& part) const { return Count(part) > 0; }
    void Clear() {
        std::lock_guard guard(lock_);
        lines_.clear();
    }

private:
    // Mutable so that const readers can lock it, and not recursive: a method that holds it must
    // not call Lines.
    mutable std::mutex lock_;
    std::vector<Line> lines_;
};
