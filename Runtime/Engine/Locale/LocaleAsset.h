#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/AppVariant.h"
#include "Runtime/Engine/Locale/LocaleTable.h"
#include "Runtime/Engine/Locale/SystemLanguage.h"
#include "Runtime/Engine/Sheet/TableType.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// One language's authored table (one per language and variant): its text, format and variant.
class LocaleAsset : public Vantor::Asset, public AppVariant::IInterface {
public:
    static constexpr const char* TypeName = "LocaleAsset";

    std::string remote;
    std::shared_ptr<Vantor::TextAsset> source;
    SystemLanguage language = SystemLanguage::English;
    std::vector<SystemLanguage> additional;
    TableType::Mime type = TableType::Mime::Table;
    TableType::Separator separator = TableType::Separator::Comma;
    TableType::Warp warp = TableType::Warp::Line;
    TableType::Version version = TableType::Version::PlusMinus;
    AppVariant variant;

    // Makes the type loadable from resource files (languages by member name; "source" is the
    // resource path of the table text).
    static bool Register();

    std::tuple<std::string, TableType::Mime, TableType::Separator, TableType::Warp, TableType::Version> Remote() const {
        return {remote, type, separator, warp, version};
    }
    std::pair<SystemLanguage, std::vector<SystemLanguage>> Language() const { return {language, additional}; }
    const AppVariant& Variant() const override { return variant; }

    bool Extend(LocaleTable& table) const;
    bool Extend(LocaleTable& table, std::string_view text) const;
    bool Extend(LocaleTable& table, const TableArray& array) const { return table.Extend(array); }
};

}  // namespace Quorvik::Engine
