// Downloaded link archives: any bytes opened as a zip and every entry read within the bounds.
// A damaged archive or a bomb must give a failed read, never a crash or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Helpers/ZipArchive.h"

using namespace Quorvik::Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ZipArchive archive;
    std::string error;
    if (!archive.Open(bytes, error)) return 0;
    const int64_t count = archive.Count();
    for (int64_t i = 0; i < count && i < 16; ++i) {
        std::string text;
        (void)archive.Name(i);
        (void)archive.Read(i, text, error);
    }
    return 0;
}
