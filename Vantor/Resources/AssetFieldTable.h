#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

// The serialised fields of an asset class, declared beside it in their stored order.
// Reading fills the fields present in the JSON object; absent ones keep their defaults.
template <class T>
class AssetFieldTable {
public:
    using Json = nlohmann::ordered_json;
    using Reader = std::function<bool(const Json& value, T& target, std::string& error)>;

    template <class V>
    AssetFieldTable& Field(std::string name, V T::*member) {
        return Custom(std::move(name), [member](const Json& value, T& target, std::string& error) {
            try {
                target.*member = value.get<V>();
                return true;
            } catch (const nlohmann::json::exception& e) {
                error = e.what();
                return false;
            }
        });
    }

    AssetFieldTable& Custom(std::string name, Reader reader) {
        fields_.emplace_back(std::move(name), std::move(reader));
        return *this;
    }

    bool Read(const Json& data, T& target, std::string& error) const {
        if (!data.is_object()) {
            error = "not a JSON object";
            return false;
        }
        for (const auto& [name, reader] : fields_) {
            auto it = data.find(name);
            if (it == data.end()) continue;
            std::string why;
            if (!reader(*it, target, why)) {
                error = "field " + name + ": " + why;
                return false;
            }
        }
        return true;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& field : fields_) names.push_back(field.first);
        return names;
    }

private:
    std::vector<std::pair<std::string, Reader>> fields_;
};

}  // namespace Vantor
