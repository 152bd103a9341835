/*
 * Keeps a rolling frame rate and packs finished GPU captures into their target file. Sample runs
 * before each render, stores the frame's rate in a ring of FpsRange slots and publishes the mean
 * in fpsCount. CoroutineCapture waits for the native capture, then zips a snapshot folder or
 * copies a single snapshot file; a failed zip or copy ends in a log warning.
 */
#include "Runtime/Engine/Dev/Facade/DevProfiler.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Native/ProfilerNative.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("DevProfiler", text);
}

// Packs every file under `folder` into a new archive at `zipPath`, names relative to the folder.
bool ZipFolder(const fs::path& folder, const fs::path& zipPath) {
    int error = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) return false;
    std::error_code code;
    bool ok = true;
    // The filesystem calls report through the error code instead of throwing. An error there or in
    // libzip ends the walk, and the whole archive is discarded.
    for (fs::recursive_directory_iterator it(folder, code), end; ok && !code && it != end; it.increment(code)) {
        const fs::path relative = fs::relative(it->path(), folder, code);
        if (code) break;
        if (it->is_directory(code)) {
            // Directories get entries of their own, so empty ones survive the packing.
            ok = zip_dir_add(archive, relative.generic_string().c_str(), ZIP_FL_ENC_UTF_8) >= 0;
        } else if (it->is_regular_file(code)) {
            zip_source_t* source = zip_source_file(archive, it->path().c_str(), 0, -1);
            ok = source != nullptr &&
                 zip_file_add(archive, relative.generic_string().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >= 0;
            // libzip takes ownership of the source only when the add succeeds; after a failure it
            // must be freed here.
            if (!ok && source != nullptr) zip_source_free(source);
        }
    }
    if (!ok || code) {
        zip_discard(archive);
        return false;
    }
    // libzip reads the added files and writes the archive during this call, so an unreadable file
    // or full storage shows up in its result.
    return zip_close(archive) == 0;
}

}  // namespace

Dev::DevProfiler::DevProfiler()
    : fpsInverse(1.0f / std::max(std::numeric_limits<float>::denorm_min(), static_cast<float>(FpsRange))) {
    // The callback captures this, so the destructor has to remove it.
    beforeRender = Vantor::Application::beforeRender.Add([this] { Sample(); });
}

Dev::DevProfiler::~DevProfiler() { Vantor::Application::beforeRender.Remove(beforeRender); }

void Dev::DevProfiler::Sample() {
    // While inactive the ring stays as it is, so after resuming the older rates count until new
    // frames have replaced them.
    if (!fpsActive) return;
    const double delta = Vantor::Time::unscaledDeltaTime();
    // A frame of no measurable length adds nothing rather than an infinite rate. The frame time
    // is single precision (1/60 reads as 59.99999...), so the rate is truncated after a
    // relative allowance far below one frame.
    const double rate = delta > 0.0 ? std::floor((1.0 / delta) * (1.0 + 1e-5)) : 0.0;
    // The limit is applied before the cast, because converting a double beyond the int32_t range
    // is undefined. A rate of 1e10 is stored as 2147483647.
    fpsBuffer[static_cast<std::size_t>(fpsIndex)] =
        rate >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                          : static_cast<int32_t>(rate);
    if (++fpsIndex >= FpsRange) fpsIndex = 0;
    // 64 bits wide, since two slots at the int32_t maximum would already overflow a 32-bit sum.
    int64_t sum = 0;
    for (int32_t value : fpsBuffer) sum += value;
    // The mean is truncated: with four slots of 60, 60, 60 and 30 the sum is 210, and 52.5 becomes
    // 52.
    fpsCount = static_cast<int32_t>(static_cast<float>(sum) * fpsInverse);
}

bool Dev::DevProfiler::AvailableCapture(const std::pair<std::string, std::string>& path) {
    return ProfilerNative::AvailableGpu(path.first);
}

// The paths, first the snapshot and then the output, are taken by value so that the coroutine owns
// them across the suspension below.
Vantor::Routine Dev::DevProfiler::CoroutineCapture(std::pair<std::string, std::string> path) {
    co_await ProfilerNative::CoroutineGpu();
    std::error_code code;
    const fs::path snapshot(path.first);
    const fs::path zip(path.second);
    if (fs::is_directory(snapshot, code)) {
        // The earlier archive goes first, so that a failed packing does not leave it in place of
        // the new capture.
        if (fs::is_regular_file(zip, code)) fs::remove(zip, code);
        if (!ZipFolder(snapshot, zip)) Warn("Capture zip failed: " + path.second);
    } else if (fs::is_regular_file(snapshot, code)) {
        fs::copy_file(snapshot, zip, fs::copy_options::overwrite_existing, code);
        if (code) Warn("Capture copy failed: " + code.message());
    }
}

}  // namespace Quorvik::Engine
