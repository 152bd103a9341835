#include "Runtime/Engine/Sheet/SheetAsset.h"

#include "Runtime/Engine/Sheet/TableTypeJson.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

bool SheetAsset::Register() {
    using Json = Vantor::AssetFieldTable<SheetAsset>::Json;
    Vantor::AssetFieldTable<SheetAsset> table;
    table.Custom(EditorPropertyVariant,
                 [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.variant, e); })
        .Field(EditorPropertyRemote, &SheetAsset::remote)
        .Custom(EditorPropertySource,
                [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.source, e); })
        .Custom(EditorPropertyType, [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.type, e); })
        .Custom(EditorPropertySeparator,
                [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.separator, e); })
        .Custom(EditorPropertyWarp, [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.warp, e); })
        .Custom(EditorPropertyVersion,
                [](const Json& v, SheetAsset& t, std::string& e) { return TableTypeJson::Read(v, t.version, e); })
        .Field(EditorPropertyPriority, &SheetAsset::priority)
        .Field(EditorPropertyMeta, &SheetAsset::meta);
    return Vantor::AssetRegistry::Register<SheetAsset>(TypeName, std::move(table));
}

std::shared_ptr<SheetTable> SheetAsset::Table() const { return Table(source ? std::string_view(source->text()) : std::string_view()); }

std::shared_ptr<SheetTable> SheetAsset::Table(std::string_view content) const {
    return Table(TableArray::New(content, separator, warp, version));
}

std::shared_ptr<SheetTable> SheetAsset::Table(const TableArray& array) const {
    return SheetTable::New(name(), priority, meta, array);
}

}  // namespace Quorvik::Engine
