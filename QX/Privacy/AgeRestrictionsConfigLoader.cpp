/*
 * Finds the age rules by trying the network, then the cached file, then the built-in asset, and
 * stops at the first copy that parses. Each step turns its own failure into an empty optional, so
 * Load only has to test the result and move on; it throws when the last step comes back empty too.
 * A download is parsed before it is written to the cache, which is what a later Load falls back
 * on. The name of the winning step is kept in a process-wide string behind a lock, so it describes
 * the latest Load that finished, whoever started it.
 */
#include "QX/Privacy/AgeRestrictionsConfigLoader.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Privacy/CrashReport.h"
#include "QX/Privacy/NativeUtilities.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Web/WebRequest.h"
#include "Vantor/Web/WebRequestAsyncOperation.h"

namespace QX::Privacy {
namespace {

using Utilities::DevLog;

// Guards the string behind Source(). Take it before touching the string; SetSource and LastSource
// both do.
std::mutex sourceLock;
std::string& Source() {
    static std::string source = "none";
    return source;
}
void SetSource(const char* source) {
    std::lock_guard guard(sourceLock);
    Source() = source;
}

const Utilities::LogCategory& Category() { return AgeVerificationFlow::LogCategory; }

// A copy's text as rules; a copy that does not read throws, so the caller logs and records it.
AgeRestrictionsConfig Parse(const std::string& text, const char* copy) {
    AgeRestrictionsConfig config;
    std::string error;
    // Only Read hands back the config. Null has no detail to add, while Invalid leaves the switch
    // so that the reader's error text ends up in the message.
    switch (AgeRestrictionsConfig::Read(text, config, error)) {
        case AgeRestrictionsConfig::ReadResult::Read: return config;
        case AgeRestrictionsConfig::ReadResult::Null: throw std::invalid_argument(std::string("The ") + copy + " age restrictions config is null");
        case AgeRestrictionsConfig::ReadResult::Invalid: break;
    }
    throw std::invalid_argument(std::string("The ") + copy + " age restrictions config does not read: " + error);
}

void LogAndRecord(const std::exception& e) {
    DevLog::LogException(Category(), e);
    CrashReport::RecordException(e);
}

// Marks a request that ended without success, so LoadFromCdn can log it without filing a crash
// report, as it does for other exceptions.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Vantor::Task<std::shared_ptr<Vantor::WebRequest>> Send(std::shared_ptr<Vantor::WebRequest> request) {
    Vantor::TaskCompletionSource<std::shared_ptr<Vantor::WebRequest>> done;
    // The closure holds the request as well as the source, so the request stays alive until it
    // completes even if the caller lets go. It succeeds for a failed request too: the caller must
    // check result().
    request->SendWebRequest()->completed([done, request](Vantor::WebRequestAsyncOperation&) { done.TrySetResult(request); });
    return done.Task();
}

}  // namespace

bool AgeRestrictionsConfigLoader::Fetchable(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    if (url.rfind("http://", 0) != 0) return false;
    const std::string rest = url.substr(7);
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string name = host;
        // The host name must end right there: "localhost", "localhost:8080" and "localhost/x"
        // pass, while "localhostile" does not, although it starts with the same letters.
        if (rest.compare(0, name.size(), name) == 0 &&
            (rest.size() == name.size() || rest[name.size()] == ':' || rest[name.size()] == '/'))
            return true;
    }
    return false;
}

Vantor::Task<AgeRestrictionsConfig> AgeRestrictionsConfigLoader::Load(std::string configUrl) {
    co_await Vantor::Tasks::SwitchToMainThread();
    const std::string cachePath = (std::filesystem::path(Vantor::Device::temporaryCachePath()) / FileName).string();
    std::optional<AgeRestrictionsConfig> config = co_await LoadFromCdn(configUrl, cachePath);
    if (config) {
        SetSource("network");
        co_return *config;
    }
    config = LoadFromCache(cachePath);
    if (config) {
        SetSource("cache");
        co_return *config;
    }
    config = LoadBuiltIn();
    if (config) {
        SetSource("built-in");
        co_return *config;
    }
    // Clears the name left by an earlier Load, which would otherwise still read as "network" after
    // this failure.
    SetSource("none");
    throw std::runtime_error("Failed to load age regulations config");
}

Vantor::Task<std::optional<AgeRestrictionsConfig>> AgeRestrictionsConfigLoader::LoadFromCdn(std::string configUrl,
                                                                                              std::string cachePath) {
    DevLog::Info(Category(), "Loading age restrictions config from CDN");
    if (!Fetchable(configUrl)) {
        DevLog::Error(Category(), "Age restrictions config address is not fetched (https only): \"" + configUrl + "\"");
        co_return std::nullopt;
    }
    std::optional<AgeRestrictionsConfig> config;
    std::string body;
    try {
        auto request = Vantor::WebRequest::Get(configUrl);
        request->SetTimeout(TimeoutSeconds);
        // One byte above the limit, so a body of exactly MaxBytes still fits.
        request->SetMaxResponseBytes(AgeRestrictionsConfig::MaxBytes + 1);
        request = co_await Send(request);
        // Result, text, error and code are all read before the reset below drops the request.
        const bool failed = request->result() != Vantor::WebRequest::Result::Success;
        body = request->downloadedText();
        // With no error text the status stands in, so a 404 reads "HTTP 404".
        const std::string error = request->error().empty() ? "HTTP " + std::to_string(request->responseCode()) : request->error();
        request.reset();
        if (failed) throw RequestError(error);
    } catch (const RequestError& e) {
        // An unreachable network is an ordinary event here: it is logged but not recorded, and
        // Load goes on to the cache.
        DevLog::LogException(Category(), e);
        co_return std::nullopt;
    } catch (const std::exception& e) {
        LogAndRecord(e);
        co_return std::nullopt;
    }
    try {
        config = Parse(body, "downloaded");
    } catch (const std::exception& e) {
        LogAndRecord(e);
        co_return std::nullopt;
    }
    // Reached only after the text parsed, so an unreadable download cannot replace a good cached
    // copy. A failed save is logged inside SaveInCache and the downloaded config is still
    // returned.
    co_await SaveInCache(cachePath, body);
    co_return config;
}

Vantor::Task<void> AgeRestrictionsConfigLoader::SaveInCache(std::string cachePath, std::string json) {
    std::exception_ptr failure;
    // A named closure: GCC 12 destroys a closure made inside a co_await expression twice.
    auto write = [cachePath, json] {
        const std::filesystem::path target(cachePath);
        // A bare file name has no parent, and then there is no directory to create.
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
        // Kept beside the target, so the rename stays within one directory and a reader sees
        // either the old file or the complete new one.
        const std::filesystem::path temporary = target.string() + ".tmp";
        {
            // The inner block closes the stream before the rename.
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(json.data(), static_cast<std::streamsize>(json.size()));
            // Pushes out the buffered bytes first, so that the check below also sees an error that
            // shows up only on writing them.
            out.flush();
            if (!out) throw std::runtime_error("Could not write " + temporary.string());
        }
        std::filesystem::rename(temporary, target);
    };
    try {
        co_await Vantor::Tasks::Run(std::move(write));
    } catch (...) {
        // A handler may not contain co_await, so the exception is kept and logged after the switch
        // to the main thread.
        failure = std::current_exception();
    }
    co_await Vantor::Tasks::SwitchToMainThread();
    if (failure) {
        DevLog::LogException(Category(), failure);
        co_return;
    }
    DevLog::Info(Category(), "Saved age restrictions config at " + cachePath);
}

std::optional<AgeRestrictionsConfig> AgeRestrictionsConfigLoader::LoadFromCache(const std::string& cachePath) {
    DevLog::Info(Category(), "Loading age restrictions config from cache");
    std::string text;
    try {
        std::error_code error;
        // The error_code form returns false instead of throwing, so a path that cannot be queried
        // counts as a missing file.
        if (!std::filesystem::is_regular_file(cachePath, error)) throw FileNotFoundException(cachePath);
        // Checked before the file is read into memory. If the size query fails it yields the
        // largest possible value, which is refused here as well.
        if (std::filesystem::file_size(cachePath, error) > AgeRestrictionsConfig::MaxBytes)
            throw std::invalid_argument("The cached age restrictions config is over 1 MB");
        std::ifstream in(cachePath, std::ios::binary);
        if (!in) throw FileNotFoundException(cachePath);
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    } catch (const FileNotFoundException& e) {
        // A missing cache is normal on a first start, so it is logged without a crash record. A
        // file that is too big or does not parse is recorded.
        DevLog::LogException(Category(), e);
        return std::nullopt;
    } catch (const std::exception& e) {
        LogAndRecord(e);
        return std::nullopt;
    }
    try {
        return Parse(text, "cached");
    } catch (const std::exception& e) {
        LogAndRecord(e);
        return std::nullopt;
    }
}

std::optional<AgeRestrictionsConfig> AgeRestrictionsConfigLoader::LoadBuiltIn() {
    DevLog::Info(Category(), "Loading built-in age restrictions config");
    try {
        const std::string path = Vantor::Device::streamingAssetsPath() + "/" + FileName;
        return Parse(NativeUtilities::AssetsFileContent(path), "built-in");
    } catch (const std::exception& e) {
        // The last copy to try: an empty result here makes Load throw.
        LogAndRecord(e);
        return std::nullopt;
    }
}

std::string AgeRestrictionsConfigLoader::LastSource() {
    // The string is copied out under the lock, so the caller's value does not change when another
    // Load finishes.
    std::lock_guard guard(sourceLock);
    return Source();
}

void AgeRestrictionsConfigLoader::Reset() { SetSource("none"); }

}  // namespace QX::Privacy
