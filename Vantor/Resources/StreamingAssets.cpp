/*
 * Turns a relative path into a file under one process-wide root folder and reads it whole into
 * memory. Each lookup goes through Resolve, which takes the current root and has ResourcePath
 * check the path, so a changed root applies from the next call. The root sits behind a mutex, and
 * the file work runs outside it.
 */
#include "Vantor/Resources/StreamingAssets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Resources/ResourcePath.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

struct State {
    std::mutex lock;
    std::string root;
};

State& Shared() {
    static State state;
    return state;
}

bool Resolve(const std::string& path, fs::path& file, bool quiet) {
    std::string root = StreamingAssets::Root();
    std::string error;
    if (root.find("://") != std::string::npos) {
        error = "streaming folder " + root + " is not a local folder";
    } else if (ResourcePath::TryResolve(root, path, file, error)) {
        return true;
    }
    if (!quiet) Debug::LogError("StreamingAssets: refused path \"" + path + "\" (" + error + ")");
    return false;
}

}  // namespace

void StreamingAssets::SetRoot(const std::string& folder) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.root = folder;
}

std::string StreamingAssets::Root() {
    auto& s = Shared();
    {
        // Copies the root under the lock; the device is asked only after the lock is released.
        std::lock_guard guard(s.lock);
        if (!s.root.empty()) return s.root;
    }
    return Device::streamingAssetsPath();
}

bool StreamingAssets::Exists(const std::string& path) {
    fs::path file;
    std::error_code ec;
    return Resolve(path, file, true) && fs::is_regular_file(file, ec);
}

bool StreamingAssets::TryFile(const std::string& path, std::string& file) {
    fs::path resolved;
    if (!Resolve(path, resolved, false)) return false;
    file = resolved.string();
    return true;
}

bool StreamingAssets::TryReadText(const std::string& path, std::string& text) {
    fs::path file;
    if (!Resolve(path, file, false)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Debug::LogWarning("StreamingAssets: no file " + path);
        return false;
    }
    auto size = fs::file_size(file, ec);
    // Exactly 64 MiB (67108864 bytes) still passes; one byte more is refused before anything is
    // read.
    if (ec || size > MaxFileBytes) {
        Debug::LogError("StreamingAssets: cannot read " + path + (ec ? " (" + ec.message() + ")" : " (larger than 64 MiB)"));
        return false;
    }
    // Binary mode keeps line endings as stored, which TryReadBytes relies on.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("StreamingAssets: cannot open " + path);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool StreamingAssets::TryReadBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    std::string text;
    if (!TryReadText(path, text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

}  // namespace Vantor
