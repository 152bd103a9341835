#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvik::Engine {

// A spreadsheet table with named groups and header sections, as the settings import reads it.
class ISettingSheet {
public:
    using Line = std::vector<std::string>;
    using Table = std::vector<Line>;
    using Raws = std::vector<std::pair<std::string, Table>>;

    virtual ~ISettingSheet() = default;
    virtual bool MetaSheet(const std::string& identity) const = 0;
    virtual bool GroupSheet(const std::string& group, std::shared_ptr<ISettingSheet>& sheet) const = 0;
    // The sheet the two-argument form gives, whatever its flag.
    std::shared_ptr<ISettingSheet> GroupSheet(const std::string& group) const {
        std::shared_ptr<ISettingSheet> sheet;
        GroupSheet(group, sheet);
        return sheet;
    }
    virtual bool HeaderSheet(const std::string& header, std::shared_ptr<ISettingSheet>& sheet) const = 0;
    virtual Raws TablesSheet() const = 0;
    virtual Table TableSheet() const = 0;
    virtual Line LineSheet() const = 0;
    virtual bool ValidSheet() const = 0;
    virtual std::string SourceSheet() const = 0;
    virtual int32_t PrioritySheet() const = 0;
};

}  // namespace Quorvik::Engine
