/*
 * Routes ValueLog's output into a list for as long as one object lives, so that a test can look
 * for an exact line.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine::Testing {

// Collects "sender: text" lines while alive.
class JsonLogCapture {
public:
    // The sink holds this object's address, so exactly the object that registered must stay in
    // place until its destructor clears the sink.
    JsonLogCapture() {
        ValueLog::SetSink([this](Vantor::LogType, const std::string& sender, const std::string& text) {
            if (text.rfind("Attributes - ", 0) == 0) return;  // tables built on first use, not at start-up
            lines.push_back(sender + ": " + text);
        });
    }
    ~JsonLogCapture() { ValueLog::SetSink(nullptr); }
    JsonLogCapture(const JsonLogCapture&) = delete;
    JsonLogCapture& operator=(const JsonLogCapture&) = delete;

    bool Has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace Quorvik::Engine::Testing
