/*
 * Provides an in-memory settings sheet for import tests. A test fills it with named parts, then
 * adds groups and headers, which are sheets of the same kind and can be nested further. Importing
 * code reaches them through the ISettingSheet lookups and reads cells as parts, as one table or as
 * one flat line.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Runtime/Engine/Setting/ISettingSheet.h"

namespace SettingTests {

// A sheet of named parts with named groups and header sections, each itself a sheet.
class FakeSheet : public Quorvik::Engine::ISettingSheet {
public:
    FakeSheet(std::string source, int32_t priority, Raws parts = {})
        : source(std::move(source)), priority(priority), parts(std::move(parts)) {}

    // The child takes over source and priority, so log lines name the same origin at any depth. A
    // second call with the same name replaces the first. The returned pointer is the stored sheet
    // itself, so later additions to it are visible from here.
    std::shared_ptr<FakeSheet> Group(const std::string& name, Raws content) {
        auto sheet = std::make_shared<FakeSheet>(source, priority, std::move(content));
        groups[name] = sheet;
        return sheet;
    }
    std::shared_ptr<FakeSheet> Header(const std::string& name, Raws content) {
        auto sheet = std::make_shared<FakeSheet>(source, priority, std::move(content));
        headers[name] = sheet;
        return sheet;
    }

    bool MetaSheet(const std::string&) const override { return false; }
    bool GroupSheet(const std::string& group, std::shared_ptr<ISettingSheet>& sheet) const override {
        auto it = groups.find(group);
        // A miss sets the caller's pointer to null instead of leaving an earlier sheet in it.
        sheet = it == groups.end() ? nullptr : it->second;
        return sheet != nullptr;
    }
    bool HeaderSheet(const std::string& header, std::shared_ptr<ISettingSheet>& sheet) const override {
        auto it = headers.find(header);
        sheet = it == headers.end() ? nullptr : it->second;
        return sheet != nullptr;
    }
    Raws TablesSheet() const override { return parts; }
    Table TableSheet() const override {
        Table all;
        // Joins the lines of the parts in list order; the part names are lost, so callers needing
        // them use TablesSheet.
        for (const auto& [head, table] : parts) all.insert(all.end(), table.begin(), table.end());
        return all;
    }
    // Lines {"1", "one"} and {"2", "two"} become the four cells 1, one, 2, two.
    Line LineSheet() const override {
        Line cells;
        for (const auto& line : TableSheet()) cells.insert(cells.end(), line.begin(), line.end());
        return cells;
    }
    bool ValidSheet() const override { return !parts.empty() || !groups.empty() || !headers.empty(); }
    std::string SourceSheet() const override { return source; }
    int32_t PrioritySheet() const override { return priority; }

private:
    std::string source;
    int32_t priority;
    Raws parts;
    std::map<std::string, std::shared_ptr<FakeSheet>> groups;
    std::map<std::string, std::shared_ptr<FakeSheet>> headers;
};

}  // namespace SettingTests
