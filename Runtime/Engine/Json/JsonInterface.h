/*
 * Lets live objects load from and save to JSON text by way of a record of type T. An implementer
 * supplies FromData or ToData, and the JSON side is built on it: FromJson makes a record from the
 * text and passes it to FromData, while ToJson writes the record that ToData returns. The static
 * helpers add handling of a null item.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"

namespace Quorvik::Engine {

// How live objects turn themselves into records and JSON text and back.
class JsonInterface {
public:
    class IFromJson {
    public:
        virtual ~IFromJson() = default;
        virtual void FromJson(std::string_view json) = 0;
    };
    class IToJson {
    public:
        virtual ~IToJson() = default;
        virtual std::string ToJson() const = 0;
    };
    template <typename T>
    class IFromData : public IFromJson {
    public:
        virtual void FromData(const std::shared_ptr<T>& data) = 0;
        void FromJson(std::string_view json) override { FromData(JsonClass<void>::New<T>(JsonValue(json))); }
    };
    template <typename T>
    class IToData : public IToJson {
    public:
        virtual std::shared_ptr<T> ToData() const = 0;
        std::string ToJson() const override {
            const std::shared_ptr<T> data = ToData();
            // Without a record, a default-constructed T is written, so the result is not an empty
            // string.
            return data ? data->ToJsonString() : std::make_shared<T>()->ToJsonString();
        }
    };

    template <typename T>
    static void ExtFromJson(IFromData<T>* item, std::string_view json) {
        if (item) item->FromJson(json);
    }
    template <typename T>
    static std::shared_ptr<T> ExtToData(const IToData<T>* item) {
        // Only a null item gets a new record here; a null returned by ToData is passed on.
        return item ? item->ToData() : JsonClass<void>::New<T>();
    }
    template <typename T, typename Item>
    static std::vector<std::shared_ptr<T>> ExtToData(const std::vector<Item>& items) {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(items.size());
        // The &* turns a raw or smart pointer element into the plain pointer that the overload
        // above takes.
        for (const auto& item : items) records.push_back(ExtToData<T>(&*item));
        return records;
    }
    template <typename T>
    static std::string ExtToJson(const IToData<T>* item) {
        return item ? item->ToJson() : std::string();
    }
};

}  // namespace Quorvik::Engine
