/*
 * Maps named JSON fields to members of T through a list of reader and writer functions. Field
 * builds both from a member pointer and hands them to Custom, which appends the entry and returns
 * the table so that declarations chain. Read and Write then walk the list in the order of
 * declaration.
 */
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantor {

// The serialised fields of an asset class, declared beside it in their stored order.
// Reading fills the fields present in the JSON object; absent ones keep their defaults.
// Writing gives an object of the fields that have a writer, in table order.
template <class T>
class AssetFieldTable {
public:
    using Json = nlohmann::ordered_json;
    using Reader = std::function<bool(const Json& value, T& target, std::string& error)>;
    using Writer = std::function<void(const T& source, Json& value)>;

    template <class V>
    AssetFieldTable& Field(std::string name, V T::*member) {
        Writer writer;
        // A type JSON cannot be built from gets an empty writer: the field is read but left out by
        // Write.
        if constexpr (std::is_constructible_v<Json, const V&>)
            writer = [member](const T& source, Json& value) { value = source.*member; };
        return Custom(
            std::move(name),
            [member](const Json& value, T& target, std::string& error) {
                try {
                    // get throws when the stored value has the wrong type, such as a text for a
                    // number; the exception becomes the error text.
                    target.*member = value.get<V>();
                    return true;
                } catch (const nlohmann::json::exception& e) {
                    error = e.what();
                    return false;
                }
            },
            std::move(writer));
    }

    AssetFieldTable& Custom(std::string name, Reader reader, Writer writer = {}) {
        fields_.push_back({std::move(name), std::move(reader), std::move(writer)});
        return *this;
    }

    bool Read(const Json& data, T& target, std::string& error) const {
        if (!data.is_object()) {
            error = "not a JSON object";
            return false;
        }
        for (const auto& field : fields_) {
            auto it = data.find(field.name);
            // A key holding null counts as present and goes to the reader.
            if (it == data.end()) continue;
            std::string why;
            // Reading stops at the first bad field, and the fields before it have already been
            // changed in target.
            if (!field.reader(*it, target, why)) {
                error = "field " + field.name + ": " + why;
                return false;
            }
        }
        return true;
    }

    Json Write(const T& source) const {
        Json data = Json::object();
        for (const auto& field : fields_) {
            if (!field.writer) continue;
            Json value;
            field.writer(source, value);
            data[field.name] = std::move(value);
        }
        return data;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& field : fields_) names.push_back(field.name);
        return names;
    }

private:
    struct Entry {
        std::string name;
        Reader reader;
        Writer writer;
    };
    std::vector<Entry> fields_;
};

}  // namespace Vantor
