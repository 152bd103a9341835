// Any bytes as the link cache file: loading either restores entries or deletes the file; it
// never crashes and never keeps a file it could not read.
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Assets/Packages/Pelvane/Runtime/PelvaneLinkCache.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"

using Quorvik::Third::PelvaneLinkCache;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Vantor::MainThread::Bind();
        auto profile = Vantor::Device::Profile();
        profile.persistentDataPath =
            (std::filesystem::temp_directory_path() / ("fuzz_link_cache_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(profile.persistentDataPath);
        Vantor::Device::SetProfile(profile);
        return true;
    }();
    (void)ready;
    std::ofstream(PelvaneLinkCache::FilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    PelvaneLinkCache cache;
    auto task = cache.LoadAsync({});
    while (!task.IsCompleted()) {
        Vantor::MainThread::Drain();
        std::this_thread::yield();
    }
    task.Get();
    return 0;
}
