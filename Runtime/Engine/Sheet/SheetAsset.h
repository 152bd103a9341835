#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "Runtime/Engine/App/AppVariant.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Runtime/Engine/Sheet/TableType.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// The authored sheet: its table text and format, the app variant it is meant for, its import
// priority, the meta tag shared by the variants of one sheet, and the address of its remote copy.
class SheetAsset : public Vantor::Asset, public AppVariant::IInterface {
public:
    static constexpr const char* TypeName = "SheetAsset";
    static constexpr const char* ExtensionSheet = "sheet";
    static constexpr const char* EditorPropertyVariant = "variant";
    static constexpr const char* EditorPropertyRemote = "remote";
    static constexpr const char* EditorPropertySource = "source";
    static constexpr const char* EditorPropertyType = "type";
    static constexpr const char* EditorPropertySeparator = "separator";
    static constexpr const char* EditorPropertyWarp = "warp";
    static constexpr const char* EditorPropertyVersion = "version";
    static constexpr const char* EditorPropertyPriority = "priority";
    static constexpr const char* EditorPropertyMeta = "meta";

    AppVariant variant;
    std::string remote;
    std::shared_ptr<Vantor::TextAsset> source;
    TableType::Mime type = TableType::Mime::Table;
    TableType::Separator separator = TableType::Separator::Comma;
    TableType::Warp warp = TableType::Warp::Line;
    TableType::Version version = TableType::Version::PlusMinus;
    int32_t priority = 1;
    std::string meta;

    // Makes the type loadable from resource files, fields by the names above ("source" is the
    // resource path of the table text).
    static bool Register();

    std::tuple<std::string, TableType::Mime, TableType::Separator, TableType::Warp, TableType::Version> Remote() const {
        return {remote, type, separator, warp, version};
    }
    std::pair<std::string, std::string> Sign() const { return {name(), meta}; }
    int32_t Priority() const { return priority; }
    const AppVariant& Variant() const override { return variant; }
    bool Meta(const std::string& id) const { return meta == id; }

    std::shared_ptr<SheetTable> Table() const;
    std::shared_ptr<SheetTable> Table(std::string_view content) const;
    std::shared_ptr<SheetTable> Table(const TableArray& array) const;
};

}  // namespace Quorvik::Engine
