#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Helpers/ZipArchive.h"
#include "Runtime/Engine/Sheet/TableType.h"
#include "Vantor/Frame/CustomYield.h"

namespace Quorvik::Engine {

// Downloads a remote copy of a table (delimited text, an Office Open XML workbook or an
// OpenDocument spreadsheet) and turns it into delimited table text. Every failure gives the
// empty text, which the version comparison then skips. Main thread.
class TableRemote {
public:
    using Remote = std::tuple<std::string, TableType::Mime, TableType::Separator, TableType::Warp, TableType::Version>;

    // Outside files are bounded: archive entries, their unpacked sizes and the converted text.
    static constexpr int64_t MaxEntries = ZipArchive::MaxEntries;
    static constexpr int64_t MaxEntryBytes = ZipArchive::MaxEntryBytes;
    static constexpr size_t MaxTableBytes = 32u << 20;
    static constexpr int32_t MaxColumns = 16384;

    class WaitForTable : public Vantor::CustomYield {
    public:
        WaitForTable(int32_t timeoutSeconds, const std::string& remote, TableType::Mime type,
                     TableType::Separator separator, TableType::Warp warp, TableType::Version version);
        ~WaitForTable() override { Dispose(); }
        WaitForTable(const WaitForTable&) = delete;
        WaitForTable& operator=(const WaitForTable&) = delete;

        bool keepWaiting() override;
        // The converted text; empty without a request or after a failed download.
        std::string Source() const;
        virtual void Dispose();

    private:
        std::unique_ptr<WaitForWeb> web;
        TableType::Mime type;
        TableType::Version version;
        TableType::Separator separator;
        TableType::Warp warp;
    };

    static std::unique_ptr<WaitForTable> RemoteTable(int32_t timeoutSeconds, const Remote& remote);

    // The mark is not consulted; a damaged or foreign file logs a warning and gives "".
    static std::string ConvertTable(std::string_view bytes, TableType::Mime type, TableType::Separator separator,
                                    TableType::Warp warp, TableType::Version version);
    static std::string ConvertTableContentRaw(std::string_view bytes, TableType::Separator separator,
                                              TableType::Warp warp);
    // Both converters quote a cell that holds the separator, the row end, a line break, a carriage
    // return or a double quote, doubling the quotes inside, so that every cell parses back whole.
    // They give false and the reason for a file they cannot read.
    static bool ConvertTableContentExcel(std::string_view bytes, TableType::Separator separator, TableType::Warp warp,
                                         std::string& table, std::string& error);
    static bool ConvertTableContentOpen(std::string_view bytes, TableType::Separator separator, TableType::Warp warp,
                                        std::string& table, std::string& error);
    static std::string ConvertTableContentExcel(std::string_view bytes, TableType::Separator separator,
                                                TableType::Warp warp);
    static std::string ConvertTableContentOpen(std::string_view bytes, TableType::Separator separator,
                                               TableType::Warp warp);
    static std::pair<bool, std::string> CompareTable(std::string_view content, TableType::Version version,
                                                     std::string_view compare);
};

}  // namespace Quorvik::Engine
