/*
 * Returns a file's text, from disk if a regular file is at the path and otherwise through a Java
 * object. NativeUtilities holds one shim for the process and the shim holds one Java bridge, each
 * made on first need under its own lock. The locks cover only the making, so a slow read does not
 * hold up other callers.
 */
#include "QX/Privacy/NativeUtilities.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Vantor/Services/Native/AndroidJavaObject.h"

namespace QX::Privacy {
namespace {

std::mutex sharedLock;
std::unique_ptr<INativeShim>& Shared() {
    static std::unique_ptr<INativeShim> shim;
    return shim;
}

}  // namespace

ShimAndroid::ShimAndroid() = default;
ShimAndroid::~ShimAndroid() = default;

ShimAndroid::GoogleAdIdReadListener::GoogleAdIdReadListener(std::function<void(std::optional<std::string>)> onRead)
    : AndroidJavaProxy(Interface), onRead(std::move(onRead)) {}

std::optional<std::string> ShimAndroid::GoogleAdIdReadListener::Invoke(const std::string& method,
                                                                       const std::vector<std::optional<std::string>>& args) {
    // A null id goes on to the callback as none; another method, another argument count or an
    // empty callback is ignored.
    if (method == "onGoogleAdIdRead" && args.size() == 1 && onRead) onRead(args[0]);
    return std::nullopt;
}

std::string ShimAndroid::AssetsFileContent(const std::string& fileName) {
    std::error_code error;
    // With the error_code overload a failed check counts as no file, so the path goes on to the
    // Java reader instead of throwing.
    if (std::filesystem::is_regular_file(fileName, error)) {
        // The limit is 16 << 20 = 16777216 bytes, and a file of exactly that size passes. If the
        // size cannot be read, file_size returns the largest value, so the file is refused here as
        // well.
        if (std::filesystem::file_size(fileName, error) > MaxFileBytes) throw std::runtime_error("File too large: " + fileName);
        std::ifstream in(fileName, std::ios::binary);
        if (!in) throw FileNotFoundException(fileName);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string path = fileName;
    // Keeps what follows the first marker: "x.apk!/assets/cfg/a.json" becomes "cfg/a.json". A path
    // without the marker is sent as it is.
    if (const auto at = path.find(AssetsMarker); at != std::string::npos) path = path.substr(at + std::char_traits<char>::length(AssetsMarker));
    std::shared_ptr<Vantor::AndroidJavaObject> reader;
    {
        std::lock_guard guard(lock);
        if (!bridge) {
            const Vantor::JavaResult current = Vantor::AndroidJavaClass(Vantor::JavaPlayerClass).GetStatic("currentActivity");
            if (!current.ok || !current.instance) throw std::runtime_error("No current activity: " + current.error);
            auto made = std::make_shared<Vantor::AndroidJavaObject>("com.ondrelmobile.mobile.utilities.NativeBridge",
                                                                    std::vector<Vantor::JavaArg>{current.instance});
            if (!made->Valid()) throw std::runtime_error(made->Error());
            // Both fields are set only after the bridge proved valid, so a failed attempt leaves
            // them empty.
            activity = current.instance;
            bridge = std::move(made);
        }
        // The local share keeps the bridge alive for the call made after the lock is released.
        reader = bridge;
    }
    const Vantor::JavaResult content = reader->Call("assetsFileContent", {std::optional<std::string>(path)});
    if (!content.ok) throw std::runtime_error(content.error);
    // A call that succeeds without text means a missing file, which callers can tell by type from
    // a failed call.
    if (!content.text) throw FileNotFoundException(path);
    return *content.text;
}

std::string NativeUtilities::AssetsFileContent(const std::string& fileName) {
    INativeShim* shim = nullptr;
    {
        std::lock_guard guard(sharedLock);
        if (!Shared()) Shared() = std::make_unique<ShimAndroid>();
        shim = Shared().get();
    }
    return shim->AssetsFileContent(fileName);
}

// Destroys the shim, so it must not run while a read is still using it.
void NativeUtilities::Reset() {
    std::lock_guard guard(sharedLock);
    Shared().reset();
}

}  // namespace QX::Privacy
