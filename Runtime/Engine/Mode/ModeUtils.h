#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"

namespace Quorvik::Engine {

// The mode request text and the records of a mode server's request and answer.
class ModeUtils {
public:
    class DataCategory : public JsonClass<DataCategory> {
    public:
        DataCategory() : JsonClass(false) {}
        DataCategory(std::string package, std::string uid, std::string version, std::vector<std::string> categories)
            : JsonClass(true), package(std::move(package)), uid(std::move(uid)), version(std::move(version)),
              categories(std::move(categories)) {}

        std::string package;
        std::string uid;
        std::string version;
        std::vector<std::string> categories;

        static void JsonFields(JsonAttribute::Table<DataCategory>& table) {
            table.Json("package", &DataCategory::package);
            table.Json("uid", &DataCategory::uid);
            table.Json("version", &DataCategory::version);
            table.Json("categories", &DataCategory::categories);
        }
    };

    class DataModeValue : public JsonClass<DataModeValue> {
    public:
        DataModeValue() : JsonClass(false) {}
        DataModeValue(std::string category, int64_t mode, std::string cohort)
            : JsonClass(true), category(std::move(category)), mode(mode), cohort(std::move(cohort)) {}

        std::string category;
        int64_t mode = 0;
        std::string cohort;

        static void JsonFields(JsonAttribute::Table<DataModeValue>& table) {
            table.Json("category", &DataModeValue::category);
            table.Json("mode", &DataModeValue::mode);
            table.Json("cohort", &DataModeValue::cohort);
        }
    };

    class DataModeVersion : public JsonClass<DataModeVersion> {
    public:
        DataModeVersion() : JsonClass(false) {}
        DataModeVersion(std::string version, std::vector<std::shared_ptr<DataModeValue>> categories)
            : JsonClass(true), version(std::move(version)), categories(std::move(categories)) {}

        std::string version;
        std::vector<std::shared_ptr<DataModeValue>> categories;

        static void JsonFields(JsonAttribute::Table<DataModeVersion>& table) {
            table.Json("version", &DataModeVersion::version);
            table.Json("categories", &DataModeVersion::categories);
        }
    };

    class DataModeGame : public JsonClass<DataModeGame> {
    public:
        DataModeGame() : JsonClass(false) {}
        explicit DataModeGame(std::vector<std::shared_ptr<DataModeVersion>> versions)
            : JsonClass(true), versions(std::move(versions)) {}

        std::vector<std::shared_ptr<DataModeVersion>> versions;

        static void JsonFields(JsonAttribute::Table<DataModeGame>& table) {
            table.Json("versions", &DataModeGame::versions);
        }
    };

    // URL-safe Base64 of the request record's JSON text; empty text when it cannot be made.
    static std::string EncodeRequest(const std::string& package, const std::string& uid, const std::string& version,
                                     const std::vector<std::string>& categories);
};

}  // namespace Quorvik::Engine
