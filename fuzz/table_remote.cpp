// Downloaded spreadsheets: any bytes as a workbook and as an OpenDocument file. A damaged file
// must give a failed conversion, never a crash, a hang or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Sheet/TableRemote.h"

using namespace Quorvik::Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string table;
    std::string error;
    TableRemote::ConvertTableContentExcel(bytes, TableType::Separator::Comma, TableType::Warp::Line, table, error);
    table.clear();
    error.clear();
    TableRemote::ConvertTableContentOpen(bytes, TableType::Separator::Comma, TableType::Warp::Line, table, error);
    return 0;
}
