#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Setting/ISettingSheet.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The base of a settings asset that reads its values straight from a sheet table: single values
// and lists, line-wise (a payload parses one row) or table-wise (a payload parses a section),
// from the whole sheet, a group or a header section. A refused row keeps the old list element
// in its place. C++ has no virtual templates, so the import operations are plain templates.
class SheetSettings : public Vantor::Asset {
public:
    static constexpr const char* MENU = "Settings/";
    static constexpr const char* Sender = "SheetSettings";

    using Line = ISettingSheet::Line;
    using Table = ISettingSheet::Table;

    // A row handed to a payload: it takes the cells it uses out of `line`.
    struct ImportLine {
        Line& line;
        std::string head;
        int32_t iter = 0;
    };
    struct ImportTable {
        Table& table;
        std::string head;
    };
    class IImportLine {
    public:
        virtual ~IImportLine() = default;
        virtual bool TryParse(ImportLine& import) = 0;
    };
    class IImportTable {
    public:
        virtual ~IImportTable() = default;
        virtual bool TryParse(ImportTable& import) = 0;
    };

    // The asset's name and false; a kind found by type name through the sheet service answers true.
    virtual bool SettingsType(std::string& findType) const;
    virtual void ImportSheet(const SheetTable& table);

    template <typename T>
    void ImportAsLine(const ISettingSheet& sheet, T& field) { ImportAsLine(sheet, *this, field); }
    template <typename T>
    void ImportAsTable(const ISettingSheet& sheet, T& field) { ImportAsTable(sheet, *this, field); }
    template <typename T>
    void ImportAsLineGroup(const SheetTable& sheet, const std::string& group, T& field) {
        ImportAsLine(*sheet.SubsetGroup(group), field);
    }
    template <typename T>
    void ImportAsTableGroup(const SheetTable& sheet, const std::string& group, T& field) {
        ImportAsTable(*sheet.SubsetGroup(group), field);
    }
    template <typename T>
    void ImportAsLineHeader(const SheetTable& sheet, const std::string& header, T& field) {
        ImportAsLine(*sheet.SubsetHeader(header), field);
    }
    template <typename T>
    void ImportAsTableHeader(const SheetTable& sheet, const std::string& header, T& field) {
        ImportAsTable(*sheet.SubsetHeader(header), field);
    }

    // Single value, line-wise: all cells of the sheet as one line.
    template <std::derived_from<IImportLine> T>
    static void ImportAsLine(const ISettingSheet& sheet, SheetSettings& settings, T& field) {
        if (!sheet.ValidSheet()) return settings.Log(Level::Warning, ">: Check import field <", TypeOf<T>());
        TryEditorPropertyBegin(settings);
        Line line = sheet.LineSheet();
        T item{};
        if (ImportAsLine(line, settings, "", 0, item)) field = std::move(item);
        TryEditorPropertyEnd(settings);
        settings.Log(Level::Message, ">: Complete import field <", TypeOf<T>());
    }
    // Single value, table-wise: all rows of the sheet as one section.
    template <std::derived_from<IImportTable> T>
    static void ImportAsTable(const ISettingSheet& sheet, SheetSettings& settings, T& field) {
        if (!sheet.ValidSheet()) return settings.Log(Level::Warning, ">: Check import field <", TypeOf<T>());
        TryEditorPropertyBegin(settings);
        Table table = sheet.TableSheet();
        T item{};
        if (ImportAsTable(table, settings, "", item)) field = std::move(item);
        TryEditorPropertyEnd(settings);
        settings.Log(Level::Message, ">: Complete import field <", TypeOf<T>());
    }
    // A list, line-wise: one element per row of every section.
    template <std::derived_from<IImportLine> T>
    static void ImportAsLine(const ISettingSheet& sheet, SheetSettings& settings, std::vector<T>& array) {
        if (!sheet.ValidSheet()) return settings.Log(Level::Warning, ">: Check import array <", TypeOf<T>());
        TryEditorPropertyBegin(settings);
        std::vector<T> fresh;
        size_t offset = 0;
        for (auto& [head, rows] : sheet.TablesSheet()) {
            for (size_t i = 0; i < rows.size(); ++i) {
                T item{};
                if (ImportAsLine(rows[i], settings, head, static_cast<int32_t>(i), item)) {
                    fresh.push_back(std::move(item));
                } else if (offset + i < array.size()) {
                    fresh.push_back(array[offset + i]);
                }
            }
            offset += rows.size();
        }
        array = std::move(fresh);
        TryEditorPropertyEnd(settings);
        settings.Log(Level::Message, ">: Complete import array <", TypeOf<T>());
    }
    // A list, table-wise: one element per section.
    template <std::derived_from<IImportTable> T>
    static void ImportAsTable(const ISettingSheet& sheet, SheetSettings& settings, std::vector<T>& array) {
        if (!sheet.ValidSheet()) return settings.Log(Level::Warning, ">: Check import array <", TypeOf<T>());
        TryEditorPropertyBegin(settings);
        std::vector<T> fresh;
        size_t k = 0;
        for (auto& [head, rows] : sheet.TablesSheet()) {
            T item{};
            if (ImportAsTable(rows, settings, head, item)) {
                fresh.push_back(std::move(item));
            } else if (k < array.size()) {
                fresh.push_back(array[k]);
            }
            ++k;
        }
        array = std::move(fresh);
        TryEditorPropertyEnd(settings);
        settings.Log(Level::Message, ">: Complete import array <", TypeOf<T>());
    }

    // One row parse with its checks.
    template <std::derived_from<IImportLine> T>
    static bool ImportAsLine(Line& line, SheetSettings& settings, const std::string& head, int32_t iter, T& item) {
        const bool editor = InEditor();
        if (editor && !AnyCell(line)) settings.Log(Level::Warning, ">: Begin pop empty line <", TypeOf<T>());
        ImportLine import{line, head, iter};
        const bool parsed = item.TryParse(import);
        if (!parsed) settings.Log(Level::Warning, ">: Check parse table line <", TypeOf<T>());
        if (editor && AnyCell(line)) settings.Log(Level::Warning, ">: End pop non-empty line <", TypeOf<T>());
        return parsed;
    }
    // One section parse with its checks.
    template <std::derived_from<IImportTable> T>
    static bool ImportAsTable(Table& table, SheetSettings& settings, const std::string& head, T& item) {
        const bool editor = InEditor();
        if (editor && !AnyCell(table)) settings.Log(Level::Warning, ">: Begin pop empty table <", TypeOf<T>());
        ImportTable import{table, head};
        const bool parsed = item.TryParse(import);
        if (!parsed) settings.Log(Level::Warning, ">: Check parse table table <", TypeOf<T>());
        if (editor && AnyCell(table)) settings.Log(Level::Warning, ">: End pop non-empty table <", TypeOf<T>());
        return parsed;
    }

    // Bracket a change of the asset's values for the authoring tool; nothing at run time.
    static void TryEditorPropertyBegin(SheetSettings&) {}
    static void TryEditorPropertyEnd(SheetSettings&) {}

private:
    enum class Level { Message, Warning };

    template <typename T>
    static std::string TypeOf() {
        return TypeName(typeid(T));
    }
    static std::string TypeName(const std::type_info& type);
    static bool InEditor();
    // A cell that is not blank.
    static bool AnyCell(const Line& line);
    static bool AnyCell(const Table& table);
    // "<" + asset name + piece + type name + ">" (an asset is no engine object to point at).
    void Log(Level level, const char* piece, const std::string& type) const;
};

}  // namespace Quorvik::Engine
