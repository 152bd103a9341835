/*
 * Fetches files over the web into a cache folder and hands out local paths, textures and sprites
 * made from them. A request runs from sprite to texture to file, and the file step answers from
 * disk when it can and otherwise queues a transfer. Completion sources kept by URL in two maps let
 * callers of the same URL share one piece of work. Failure reaches the caller as an empty path or
 * a null pointer. The maps have no lock and may change during any co_await, so entries are
 * compared before they are erased.
 */
#include "Pelvane/Core/FileDownloader.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Render/ImageConversion.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Resources/TextAsset.h"
#include "Vantor/Web/WebRequest.h"

namespace Pelvane {
namespace fs = std::filesystem;
namespace {

void Info(const std::string& text) {
    if (auto* sink = Logging::Logs::Info()) sink->Log(text);
}

std::string Quoted(const std::string& url) { return "\"" + url + "\""; }

// The size test comes first: without it the subtraction would wrap round for a text shorter than
// the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// std::to_chars ignores the locale, so 1.5 is written "1.5" everywhere; a number too long for the
// buffer becomes "0".
std::string Seconds(double seconds) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// The error_code overload keeps a failed lookup from throwing; a folder counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Moves the finished twin into place, or removes it.
bool Commit(const std::string& temp, const std::string& path, std::string& error) {
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (!ec) return true;
    // The message is built before fs::remove, which overwrites ec.
    error = "cannot move \"" + temp + "\" to \"" + path + "\": " + ec.message();
    fs::remove(temp, ec);
    return false;
}

void Discard(const std::string& temp) {
    std::error_code ec;
    fs::remove(temp, ec);
}

// Whether `path` lies inside `folder` once both are normalised, so ".." cannot step out.
bool Inside(const std::string& path, const std::string& folder) {
    if (folder.empty()) return false;
    const fs::path normal = fs::path(path).lexically_normal();
    fs::path root = fs::path(folder).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();  // a trailing separator
    auto at = normal.begin();
    // Comparing whole components keeps "/data/app2/x" out of "/data/app", which a plain prefix
    // test would let in. "/data/app/../x" has already become "/data/x" and fails at the second
    // name.
    for (auto part = root.begin(); part != root.end(); ++part, ++at)
        if (at == normal.end() || *at != *part) return false;
    // Something must be left after the folder's own components, so the folder itself, with or
    // without a trailing separator, is not inside.
    return at != normal.end() && !at->empty();
}

}  // namespace

FileDownloader& FileDownloader::Instance() {
    static FileDownloader instance;
    return instance;
}

void FileDownloader::Reset() {
    // The same object: transfers still under way finish into the cleared maps.
    FileDownloader& d = Instance();
    d.downloadPath.clear();
    d.maxConcurrentDownloads = 3;
    d.timeoutSeconds = DefaultTimeoutSeconds;
    d.initialized = false;
    d.settings = {};
    d.downloadingFiles.clear();
    d.activeDownloads.clear();
    d.downloadingTextures.clear();
}

std::string FileDownloader::DownloadPath() const {
    if (!downloadPath.empty()) return downloadPath;
    return (fs::path(Vantor::Device::persistentDataPath()) / "FileDownloader").string();
}

void FileDownloader::Init() {
    if (initialized) return;
    // The flag is set before the read, so the settings are read once until Reset lowers it.
    initialized = true;
    settings = JSON::DeserializeFromResources<FileDownloaderSettings>("FileDownloader", FileDownloaderSettings{}, true);
}

std::string FileDownloader::UrlExtension(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const auto scheme = path.find("://");
    if (scheme != std::string::npos) {
        // The authority is not part of the path.
        const auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash);
    }
    const auto slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    // A name without a dot, or one ending in a dot, has no extension.
    if (dot == std::string::npos || dot + 1 >= name.size()) return {};
    return name.substr(dot);
}

// More than a name lookup: each call may also write a built-in file or rename an existing one into
// the returned path, so the caller can test for the file straight afterwards.
std::string FileDownloader::LocalFilenameForUrl(const std::string& url) {
    Init();
    const std::string localPath = (fs::path(DownloadPath()) / Upper(Crypto::Sha256Hex(url))).string();
    const std::string extension = UrlExtension(url);
    const std::string withExtension = extension.empty() ? std::string() : localPath + extension;
    const std::string result = withExtension.empty() ? localPath : withExtension;
    // The built-in file goes first: once it is in place, the migration finds its target taken and
    // leaves it alone.
    ServeBuiltIn(url, result);
    MigrateOldFiles(url, localPath, withExtension);
    return result;
}

void FileDownloader::ServeBuiltIn(const std::string& url, const std::string& path) {
    std::string source = url;
    // The settings may point the URL at another source, but the file is still stored under the
    // name of the requested URL.
    if (auto it = settings.Predownloaded.find(url); it != settings.Predownloaded.end()) source = it->second;
    // A source without the resources scheme leaves the disk untouched.
    if (!StartsWithNoCase(source, ResourcesScheme)) return;
    auto asset = Vantor::Resources::Load<Vantor::TextAsset>(source.substr(std::char_traits<char>::length(ResourcesScheme)));
    if (!asset) return;
    std::error_code ec;
    fs::create_directories(DownloadPath(), ec);
    std::string error;
    if (!WriteFile(path, asset->text(), error)) ExceptionLog::Write("IOException", error);
}

// Looks for the file under two other names, the flattened URL and the bare hash, and renames what
// it finds to the current name. When both exist the flattened one wins, because the second move
// then finds its target taken.
void FileDownloader::MigrateOldFiles(const std::string& url, const std::string& localPath,
                                     const std::string& withExtension) {
    std::string flat = url;
    for (char& c : flat)
        if (c == '.' || c == ':' || c == '?' || c == '/') c = '_';
    const std::string oldPath = (fs::path(DownloadPath()) / flat).string() + UrlExtension(url);
    auto move = [](const std::string& from, const std::string& to) {
        std::error_code ec;
        // An existing target is never replaced; the source then stays where it is.
        if (fs::exists(to, ec) || !fs::exists(from, ec)) return;
        fs::rename(from, to, ec);
        if (!ec) Info("[FD] File migrated \nfrom: " + from + " \nto: " + to);
    };
    if (!withExtension.empty()) {
        move(oldPath, withExtension);
        move(localPath, withExtension);
    } else {
        move(oldPath, localPath);
    }
}

// Because the path lookup serves built-in files, a URL backed by one counts as downloaded from the
// first question on.
bool FileDownloader::FileAlreadyDownloaded(const std::string& url) {
    if (url.empty()) return false;
    return Exists(LocalFilenameForUrl(url));
}

Vantor::Task<std::string> FileDownloader::DownloadFile(std::string url, ProgressCallback progressCallback) {
    Info("[FD] Downloading " + Quoted(url));
    if (!url.empty() && url[0] == '/') {
        // Only the app's own folders are served as they are; any other file stays out of reach.
        if (Inside(url, DownloadPath()) || Inside(url, Vantor::Device::persistentDataPath()) ||
            Inside(url, Vantor::Device::streamingAssetsPath())) {
            Info("[FD] File " + Quoted(url) + " is already a local path");
            co_return url;
        }
        Info("[FD] File " + Quoted(url) + " is outside the app's folders");
        co_return std::string();
    }
    const std::string path = LocalFilenameForUrl(url);
    Info("[FD] File " + Quoted(url) + " cached path is " + Quoted(path));
    // Asked after LocalFilenameForUrl, so a file just served or migrated is found here and needs
    // no transfer.
    if (Exists(path)) {
        Info("[FD] File " + Quoted(url) + " is cached");
        co_return path;
    }
    Info("[FD] File " + Quoted(url) + " is not cached");
    co_return co_await PushFileOntoQueue(std::move(url), std::move(progressCallback));
}

// Ends a task without a file: callers that joined it receive the empty path, and the erased entry
// lets a later request for the URL try again.
std::string FileDownloader::Fail(const std::string& url, const std::shared_ptr<FileDownloadTask>& task) {
    task->taskCompletionSource.TrySetResult(std::string());
    // After Reset another task may be registered under the same URL, so the entry goes only if it
    // is still this one.
    if (auto it = downloadingFiles.find(url); it != downloadingFiles.end() && it->second == task) downloadingFiles.erase(it);
    return {};
}

Vantor::Task<std::string> FileDownloader::PushFileOntoQueue(std::string url, ProgressCallback progressCallback) {
    // A joining caller waits for the first caller's result, and only the first caller's progress
    // callback is used.
    if (auto it = downloadingFiles.find(url); it != downloadingFiles.end()) {
        Info("[FD] File " + Quoted(url) + " is already being downloaded");
        auto joined = it->second->taskCompletionSource.Task();
        co_return co_await joined;
    }
    auto task = std::make_shared<FileDownloadTask>();
    task->progressCallback = std::move(progressCallback);
    // Registered before the first co_await, so a second request joins this task even while it is
    // still waiting for a slot.
    downloadingFiles[url] = task;

    // Several waiters can wake for one free slot, so the count is tested again after each wait:
    // with a limit of 3, the first to resume fills the set back to 3 and the others wait on.
    while (static_cast<int32_t>(activeDownloads.size()) >= maxConcurrentDownloads) {
        std::vector<Vantor::Task<std::string>> running;
        for (const auto& active : activeDownloads) running.push_back(active->taskCompletionSource.Task());
        co_await Vantor::Tasks::WhenAny(std::move(running));
    }

    // Only web addresses go out; a "resources://" URL whose built-in file is missing, or any
    // other scheme (local files among them), has nothing to fetch.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        Info("[FD] File " + Quoted(url) + " has no web address to download from");
        co_return Fail(url, task);
    }

    Info("[FD] Starting download " + Quoted(url));
    activeDownloads.insert(task);
    const double start = Vantor::Time::realtimeSinceStartupAsDouble();
    auto request = Vantor::WebRequest::Get(url);
    request->SetTimeout(timeoutSeconds);
    request->SetMaxResponseBytes(MaxBodyBytes);
    auto operation = request->SendWebRequest();
    // Progress is polled every 0.1 seconds; the call after the loop reports the final value, which
    // the last poll may have missed.
    while (!request->isDone()) {
        if (task->progressCallback) task->progressCallback(operation->progress());
        co_await Vantor::Tasks::Delay(0.1);
    }
    if (task->progressCallback) task->progressCallback(operation->progress());
    const std::string& body = request->downloadedText();
    Info("[FD] Downloaded " + Quoted(url) + " " + std::to_string(request->receivedBytes()) + " bytes in " +
         Seconds(Vantor::Time::realtimeSinceStartupAsDouble() - start) + " seconds");
    // The slot is freed before the completion is set on any path below. Waiters wake on that
    // completion and then count the set, so in the reverse order they could still find it full.
    activeDownloads.erase(task);

    const auto result = request->result();
    // A transfer that succeeded can still carry an HTTP error page; codes from 400 up are refused
    // so that such a page is never cached as the file.
    if (result != Vantor::WebRequest::Result::Success || request->responseCode() >= 400) {
        Info("[FD] File " + Quoted(url) + " failed: " + std::to_string(request->responseCode()) + " " +
             request->error());
        co_return Fail(url, task);
    }

    std::error_code ec;
    // The error is not examined here: if the folder cannot be made, opening the temporary file
    // fails and gives the reason.
    fs::create_directories(DownloadPath(), ec);
    // Worked out again because the download folder may have been changed while the transfer was
    // waiting.
    const std::string path = LocalFilenameForUrl(url);
    std::string error;
    // The stored name keeps its ".gz" extension although the content is unpacked.
    const bool written = EndsWith(url, ".gz") ? DecompressToFile(path, body, error) : WriteFile(path, body, error);
    if (!written) {
        ExceptionLog::Write("IOException", error);
        co_return Fail(url, task);
    }
    task->taskCompletionSource.TrySetResult(path);
    co_return path;
}

bool FileDownloader::WriteFile(const std::string& localPath, const std::string& bytes, std::string& error) {
    const std::string temp = localPath + TempSuffix;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create \"" + temp + "\"";
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because buffered bytes may reach the disk only now and a failure
        // then shows in the stream state. The file must also be closed before it is renamed.
        out.close();
        if (!out) {
            error = "cannot write \"" + temp + "\"";
            Discard(temp);
            return false;
        }
    }
    return Commit(temp, localPath, error);
}

// Inflates in 64 KiB pieces, so memory use does not grow with the unpacked size. Damage,
// truncation, excess size and write errors all meet after the loop, where the twin is removed.
bool FileDownloader::DecompressToFile(const std::string& localPath, const std::string& buffer, std::string& error) {
    const std::string temp = localPath + TempSuffix;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create \"" + temp + "\"";
        return false;
    }
    z_stream stream{};
    // 16 + window bits: a gzip wrapper only.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        error = "gzip: cannot start";
        out.close();
        Discard(temp);
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(buffer.data()));
    stream.avail_in = static_cast<uInt>(buffer.size());
    std::vector<char> chunk(1u << 16);
    size_t total = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // inflate returns Z_BUF_ERROR when it can make no progress, so an empty buffer or one that
        // stops early also ends here.
        if (status != Z_OK && status != Z_STREAM_END) {
            error = std::string("gzip: ") + (stream.msg != nullptr ? stream.msg : "the stream is cut or damaged");
            break;
        }
        // avail_out is the room left in the piece: 65000 left of 65536 means 536 bytes were
        // produced.
        const size_t produced = chunk.size() - stream.avail_out;
        total += produced;
        // Tested before the write, so a small archive that expands enormously never puts more than
        // the limit on disk.
        if (total > MaxUnpackedBytes) {
            error = "gzip: unpacks to more than " + std::to_string(MaxUnpackedBytes) + " bytes";
            status = Z_DATA_ERROR;
            break;
        }
        out.write(chunk.data(), static_cast<std::streamsize>(produced));
        if (status != Z_STREAM_END && produced == 0 && stream.avail_in == 0) {
            error = "gzip: the stream is cut";
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    out.close();
    // A failed write does not stop the loop; it shows here in the stream state. The gzip failures
    // have already set their own text, so an empty one means the disk.
    if (status != Z_STREAM_END || !out) {
        if (error.empty()) error = "cannot write \"" + temp + "\"";
        Discard(temp);
        return false;
    }
    return Commit(temp, localPath, error);
}

// The map entry serves both as the join point while loading and as the cache afterwards: a
// finished texture stays in it until RemoveFromCache or Reset.
Vantor::Task<std::shared_ptr<Vantor::Texture>> FileDownloader::DownloadTexture(std::string url,
                                                                               ProgressCallback progressCallback) {
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) co_return nullptr;
    if (auto it = downloadingTextures.find(url); it != downloadingTextures.end()) {
        auto kept = it->second.Task();
        co_return co_await kept;
    }
    Vantor::TaskCompletionSource<std::shared_ptr<Vantor::Texture>> done;
    // Entered before the first co_await, so simultaneous requests decode the file once. The map
    // entry and the local variable must stand for the same completion, since callers wait on one
    // and the result is set on the other.
    downloadingTextures[url] = done;
    const std::string path = co_await DownloadFile(url, std::move(progressCallback));
    std::shared_ptr<Vantor::Texture> texture;
    if (!path.empty()) {
        std::string bytes;
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        // Checked before reading, since a local path accepted by DownloadFile has not passed the
        // download limits. A file that is too large or unreadable leaves `bytes` empty.
        if (!ec && size <= MaxUnpackedBytes) {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (in.bad()) bytes.clear();
        }
        // A 2 x 2 texture sized by the decoder; a file that is not an image gives none.
        auto made = std::make_shared<Vantor::Texture>(fs::path(path).filename().string(), 2, 2);
        if (Vantor::ImageConversion::LoadImage(*made, bytes, true)) {
            made->SetWrapMode(Vantor::TextureWrapMode::Clamp);
            texture = made;
        } else {
            Info("[FD] File " + Quoted(url) + " is not an image");
        }
    }
    done.TrySetResult(texture);
    // A failure is not kept, so the next request tries again. The comparison spares an entry that
    // a newer request made after RemoveFromCache or Reset.
    if (!texture) {
        if (auto it = downloadingTextures.find(url); it != downloadingTextures.end() && it->second == done)
            downloadingTextures.erase(it);
    }
    co_return texture;
}

// Each call makes a new sprite over the shared texture. The rectangle covers the whole image: 256
// by 128 pixels give (0, 0, 256, 128).
Vantor::Task<std::shared_ptr<Vantor::Sprite>> FileDownloader::DownloadSprite(std::string url,
                                                                             ProgressCallback progressCallback) {
    auto texture = co_await DownloadTexture(std::move(url), std::move(progressCallback));
    if (!texture) co_return nullptr;
    const Vantor::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    co_return std::make_shared<Vantor::Sprite>(Vantor::Sprite::Create(texture, rect, {0.0f, 0.0f}, 100.0f));
}

// Forgets only the texture in memory. The file stays on disk, so the next request can decode it
// without a transfer, and callers already waiting still get their result.
bool FileDownloader::RemoveFromCache(const std::string& url) {
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    return downloadingTextures.erase(url) > 0;
}

}  // namespace Pelvane
