/*
 * Checks a file's size before reading it whole, and turns file system errors into a message and a
 * false return.
 */
#include "Vantor/Device/FileUtils.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Vantor {

bool FileUtils::ReadBounded(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& text,
                            std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > maxBytes) {
        // The shift drops the remainder: a cap of 1,572,864 bytes is reported as 1 MiB.
        error = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace Vantor
