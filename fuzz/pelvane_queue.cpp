// Any bytes as the analytics queue file (the header and the start of the data area, padded
// with zeros to the length the header gives): opening, visiting, appending and dropping
// never crash, and a file that opens and visits whole keeps, after an append and a drop, a
// header that opens again and every record, the appended one last.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Pelvane/Core/BinaryQueue.h"

using Pelvane::BinaryQueue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_pelvane_queue_" + std::to_string(getpid()))).string();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() >= 8) {
        uint64_t area = 0;
        for (int i = 7; i >= 0; --i) area = (area << 8) | static_cast<unsigned char>(bytes[i]);
        if (area <= (4u << 20) && bytes.size() < area + 40) bytes.resize(area + 40, '\0');
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    {
        BinaryQueue queue(true, path);
        BinaryQueue::Error error;
        if (queue.Initialize(error)) {
            int64_t records = 0;
            const bool whole = queue.ForEach([&](std::string_view) { return ++records, true; }, error);
            if (whole) {
                const bool added = queue.Add("fuzz", error);
                const int64_t dropped = std::min<int64_t>(records, 2);
                const bool kept = queue.Dequeue(dropped, error);
                BinaryQueue reopened(true, path);
                if (!reopened.Initialize(error)) std::abort();
                // The append survives: the next start visits every record, the new one last.
                std::string last;
                int64_t after = 0;
                const bool again = reopened.ForEach([&](std::string_view record) { return last = record, ++after, true; }, error);
                if (added && kept && (!again || after != records + 1 - dropped || last != "fuzz")) std::abort();
            }
        }
    }
    std::filesystem::remove(path);
    return 0;
}
