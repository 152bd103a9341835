#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvik::Engine {

// A shader property named by text; its engine identifier is resolved on the first read and
// kept in this value (a copy made before that resolves on its own). Main thread only.
class MaterialType {
public:
    static constexpr const char* EditorPropertyNameProperty = "nameProperty";

    MaterialType() = default;
    MaterialType(std::string nameProperty, int32_t idProperty)
        : nameProperty(std::move(nameProperty)), idProperty(idProperty) {}
    explicit MaterialType(std::string nameProperty);

    const std::string& Name() const { return nameProperty; }
    int32_t Identity();
    operator int32_t() { return Identity(); }

private:
    std::string nameProperty;
    std::optional<int32_t> idProperty;
};

}  // namespace Quorvik::Engine
