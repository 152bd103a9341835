#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"

namespace Pelvane {

// The SDK's one entry to JSON text and files: nlohmann's ordered JSON with records bound by
// their to_json/from_json, files written through a ".temp" twin, reads that give the
// caller's default instead of failing, and an AES-256-CBC file variant. Every text read is
// bounded: at most MaxTextBytes and MaxDepth levels of nesting.
class JSON {
public:
    using Json = nlohmann::ordered_json;
    static constexpr size_t MaxTextBytes = 4u << 20;
    static constexpr int32_t MaxDepth = 64;

    // Parses one JSON text within the bounds; false with a reason otherwise.
    static bool TryParse(std::string_view text, Json& value, std::string& error);
    // The same with another byte limit (files that hold several downloads).
    static bool TryParse(std::string_view text, size_t maxBytes, Json& value, std::string& error);

    static std::string Serialize(const Json& value, bool pretty = false);
    template <class T>
    static std::string Serialize(const T& value, bool pretty = false) {
        return Serialize(Json(value), pretty);
    }

    // The record read from the text; false with the reason when the text is not JSON or does
    // not fit the record.
    template <class T>
    static bool Deserialize(std::string_view text, T& value, std::string& error) {
        Json parsed;
        if (!TryParse(text, parsed, error)) return false;
        return FromJson(parsed, value, error);
    }
    template <class T>
    static bool FromJson(const Json& parsed, T& value, std::string& error) {
        try {
            if constexpr (std::is_same_v<T, Json>) value = parsed;
            else value = parsed.get<T>();
            return true;
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    }

    template <class T>
    static T DeserializeWithExplicitDefaultValue(std::string_view text, const T& defaultValue) {
        if (text.empty()) return defaultValue;
        T value{};
        std::string error;
        if (Deserialize(text, value, error)) return value;
        LogError("[PVSSDK] Failed to deserialize json string " + std::string(text), error);
        return defaultValue;
    }

    // Writes the compact text to path + ".temp", then moves it into place. False with the
    // reason when the folder, the file or the move fails (the ".temp" file is left).
    static bool SerializeToFile(const std::string& path, const Json& value, std::string& error);
    template <class T>
    static bool SerializeToFile(const std::string& path, const T& value, std::string& error) {
        return SerializeToFile(path, Json(value), error);
    }
    static bool FileMoveWithOverwrite(const std::string& source, const std::string& destination, std::string& error);

    template <class T>
    static T DeserializeFromFile(const std::string& path, const T& defaultValue) {
        std::string text;
        bool exists = false;
        std::string error;
        if (!ReadFile(path, text, exists, error)) {
            if (!exists) return defaultValue;
        } else {
            T value{};
            if (Deserialize(text, value, error)) return value;
        }
        LogError("[PVSSDK] Failed to deserialize json file \"" + path + "\"", error);
        return defaultValue;
    }

    template <class T>
    static T DeserializeFromResources(const std::string& path, const T& defaultValue, bool optional) {
        std::string text;
        if (!ResourceText(path, text)) {
            if (!optional) {
                if (auto* sink = Logging::Logs::Error())
                    sink->Log("[PVSSDK] Failed to deserialize json resource \"" + path + "\". Resource does not exist");
            }
            return defaultValue;
        }
        T value{};
        std::string error;
        if (Deserialize(text, value, error)) return value;
        LogError("[PVSSDK] Failed to deserialize json resource \"" + path + "\"", error);
        return defaultValue;
    }

    static bool SerializeToEncryptedFile(const std::string& path, const Json& value, std::string& error);
    // The decrypted text, or none for a missing, empty, unmarked or undecipherable file.
    static std::optional<std::string> ReadEncryptedFile(const std::string& path);
    template <class T>
    static T DeserializeFromEncryptedFile(const std::string& path, const T& defaultValue) {
        if (!Exists(path)) return defaultValue;
        std::string error = "the file could not be decrypted";
        if (auto text = ReadEncryptedFile(path)) {
            T value{};
            if (Deserialize(*text, value, error)) return value;
        }
        LogError("[PVSSDK] Failed to deserialize encrypted json file \"" + path + "\"", error);
        return defaultValue;
    }

    static std::vector<uint8_t> GetAESKey();
    static void SetUnitTestBundleId(const std::string& id);

    static bool Exists(const std::string& path);
    // The text of a built-in resource; false when there is none.
    static bool ResourceText(const std::string& path, std::string& text);

private:
    // False when the file cannot be read; `exists` tells whether it is there.
    static bool ReadFile(const std::string& path, std::string& text, bool& exists, std::string& error);
    static void LogError(const std::string& line, const std::string& error);
};

}  // namespace Pelvane
