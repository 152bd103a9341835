/*
 * Turns the authored "data" object of a tile file into TileData and registers that reader with the
 * asset system. Reading goes down from the data to its pieces and on to their masks, sprites,
 * vectors and materials, through Read overloads picked by the target's type. Each level extends
 * the key it hands down, and the first false stops the whole read, so an error carries the full
 * path, as in "data.tiles[2].mask.fillType is not a set of tile flags".
 */
#include "Runtime/Engine/Tiles/TileAsset.h"

#include <nlohmann/json.hpp>

#include "Vantor/Core/Type.h"
#include "Vantor/Render/MaterialAsset.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

using Json = nlohmann::ordered_json;

// Each reader leaves its target as it was for a key left out, and names what is wrong otherwise.
bool Wrong(std::string& error, const std::string& key, const char* why) {
    // The constant false lets a reader record the message and fail in a single return statement.
    error = key + " " + why;
    return false;
}

// Parts are written as they are met, so a failure can leave earlier ones changed: {"x": 5, "y":
// "a"} sets x to 5 and then fails on y.
bool Numbers(const Json& value, const std::string& key, std::initializer_list<std::pair<const char*, float*>> parts,
             std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    for (const auto& [name, target] : parts) {
        auto it = value.find(name);
        if (it == value.end()) continue;
        if (!it->is_number()) return Wrong(error, key + "." + name, "is not a number");
        *target = it->get<float>();
    }
    return true;
}

bool Read(const Json& value, const std::string& key, Vantor::Vector2& target, std::string& error) {
    return Numbers(value, key, {{"x", &target.x}, {"y", &target.y}}, error);
}

bool Read(const Json& value, const std::string& key, Vantor::Vector4& target, std::string& error) {
    return Numbers(value, key, {{"x", &target.x}, {"y", &target.y}, {"z", &target.z}, {"w", &target.w}}, error);
}

bool Read(const Json& value, const std::string& key, Vantor::Vector2Int& target, std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    for (const auto& [name, part] : {std::pair<const char*, int32_t*>{"x", &target.x}, {"y", &target.y}}) {
        auto it = value.find(name);
        if (it == value.end()) continue;
        // The type test refuses 1.5 and also 100.0, which the parser keeps as floating point. The
        // range is compared in 64 bits before narrowing, so 3000000000 is refused instead of
        // wrapping.
        if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX)
            return Wrong(error, key + "." + name, "is not a whole number");
        *part = it->get<int32_t>();
    }
    return true;
}

// The flags come as one number, the sum of the position bits: 36 is 4 + 32, Xo0Yn1 together with
// Xo0Yo0. Flag names in text form are not accepted here.
bool Read(const Json& value, const std::string& key, TileType& target, std::string& error) {
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > INT32_MAX)
        return Wrong(error, key, "is not a set of tile flags");
    target = static_cast<TileType>(value.get<int32_t>());
    return true;
}

// Field finds overloads by ordinary lookup where it is defined, and argument-dependent lookup does
// not search an unnamed namespace. The mask reader, defined further down, therefore has to be
// declared before Field.
bool Read(const Json& value, const std::string& key, TileMask& target, std::string& error);
bool Read(const Json& value, const std::string& key, Mesh2D::Sprite& target, std::string& error);

// A resource path to a material file; every asset naming one path shares its material.
bool Read(const Json& value, const std::string& key, std::shared_ptr<Vantor::Material>& target, std::string& error) {
    // An explicit null clears the material, while a key left out keeps the current one. For a
    // piece's overwrite, empty means the material of the whole tile data is used.
    if (value.is_null()) {
        target.reset();
        return true;
    }
    if (!value.is_string()) return Wrong(error, key, "is not a material path");
    auto asset = Vantor::Resources::Load<Vantor::MaterialAsset>(value.get<std::string>());
    // The joined text is a temporary that lives until this statement ends; Wrong copies it into
    // error before that.
    if (asset == nullptr) return Wrong(error, key, ("names no material: " + value.get<std::string>()).c_str());
    target = asset->Shared();
    return true;
}

// An absent key counts as success and leaves the target alone, so callers can chain fields with &&
// and stop at the first bad one. Owner "data" and name "size" give the key "data.size".
template <typename T>
bool Field(const Json& object, const char* name, const std::string& owner, T& target, std::string& error) {
    auto it = object.find(name);
    return it == object.end() || Read(*it, owner.empty() ? name : owner + "." + name, target, error);
}

bool Read(const Json& value, const std::string& key, TileMask& target, std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    return Field(value, TileMask::EditorPropertyNameFill, key, target.fillType, error) &&
           Field(value, TileMask::EditorPropertyNameClear, key, target.clearType, error);
}

bool Read(const Json& value, const std::string& key, Mesh2D::Sprite& target, std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    if (auto it = value.find("uv"); it != value.end()) {
        // The point count must match exactly, since a shorter list would leave corners at their
        // defaults. Errors inside a point name ".uv.x" or ".uv.y" without its index.
        if (!it->is_array() || it->size() != target.uv.size()) return Wrong(error, key + ".uv", "is not four points");
        for (size_t i = 0; i < target.uv.size(); ++i)
            if (!Read((*it)[i], key + ".uv", target.uv[i], error)) return false;
    }
    return Field(value, "border", key, target.border, error) && Field(value, "size", key, target.size, error);
}

bool Read(const Json& value, const std::string& key, TileData::TileElement& target, std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    // Null is treated like a missing sprite: the optional stays empty, and TileMesh then cuts the
    // piece as a nine-slice from border and size. A sprite is read into a local first, so a failed
    // one is never assigned.
    if (auto it = value.find("sprite"); it != value.end() && !it->is_null()) {
        Mesh2D::Sprite sprite{};
        if (!Read(*it, key + ".sprite", sprite, error)) return false;
        target.sprite = sprite;
    }
    return Field(value, "mask", key, target.mask, error) && Field(value, "offset", key, target.offset, error) &&
           Field(value, "overwrite", key, target.overwrite, error) &&
           Field(value, "border", key, target.border, error) && Field(value, "size", key, target.size, error);
}

bool Read(const Json& value, const std::string& key, TileData& target, std::string& error) {
    if (!value.is_object()) return Wrong(error, key, "is not an object");
    if (!Field(value, "material", key, target.material, error) || !Field(value, "size", key, target.size, error))
        return false;
    auto it = value.find("tiles");
    if (it == value.end()) return true;
    if (!it->is_array()) return Wrong(error, key + ".tiles", "is not a list");
    // The list is built aside and replaces the old one only when every entry has read; material
    // and size above are written directly. Each entry starts from the defaults, so {} becomes a
    // piece with mask None, which TileMesh places on every cell that uses this data.
    std::vector<TileData::TileElement> tiles;
    for (size_t i = 0; i < it->size(); ++i) {
        tiles.emplace_back();
        if (!Read((*it)[i], key + ".tiles[" + std::to_string(i) + "]", tiles.back(), error)) return false;
    }
    target.tiles = std::move(tiles);
    return true;
}

}  // namespace

void TileAsset::RegisterTypes() {
    Vantor::Type::Register<TileAsset>(TypeName, FullTypeName);
    Vantor::MaterialAsset::Register();
    // Repeated calls end here, so the field table is registered once. The material type comes
    // before it because reading "data" loads material files.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<TileAsset> table;
    table.Field("tag", &TileAsset::tag);
    // The root key is passed by hand so that nested messages start with "data".
    table.Custom("data", [](const Json& value, TileAsset& target, std::string& error) {
        std::string why;
        if (Read(value, "data", target.data, why)) return true;
        error = why;
        return false;
    });
    Vantor::AssetRegistry::Register<TileAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
