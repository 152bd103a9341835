#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Vantor {
class AndroidJavaObject;
}

namespace QX::Privacy {

class FileNotFoundException : public std::runtime_error {
public:
    explicit FileNotFoundException(const std::string& path) : std::runtime_error("Could not find file '" + path + "'") {}
};

class INativeShim {
public:
    virtual ~INativeShim() = default;
    // The file's text; throws FileNotFoundException when there is none.
    virtual std::string AssetsFileContent(const std::string& fileName) = 0;
};

// Reads a plain file when one is at the path; otherwise asks the Java asset reader for the path
// inside the application package (behind "!/assets/"). The Java objects are made at the first
// such read; when that fails only that read fails, and the next one tries again.
class ShimAndroid : public INativeShim {
public:
    static constexpr const char* AssetsMarker = "!/assets/";
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    // Takes the platform's answer to an advertising-id read: the id as text (an id object
    // reaches it as its text) or none, handed to the callback given here.
    class GoogleAdIdReadListener : public Vantor::AndroidJavaProxy {
    public:
        static constexpr const char* Interface = "com.ondrelmobile.mobile.utilities.OnGoogleAdIdRead";
        explicit GoogleAdIdReadListener(std::function<void(std::optional<std::string>)> onRead);
        std::optional<std::string> Invoke(const std::string& method, const std::vector<std::optional<std::string>>& args) override;

    private:
        std::function<void(std::optional<std::string>)> onRead;
    };

    ShimAndroid();
    ~ShimAndroid() override;
    std::string AssetsFileContent(const std::string& fileName) override;

private:
    std::mutex lock;
    std::shared_ptr<Vantor::AndroidJavaObject> activity;
    std::shared_ptr<Vantor::AndroidJavaObject> bridge;
};

// The SDK's native shim, one for the process, made at first use.
class NativeUtilities {
public:
    static std::string AssetsFileContent(const std::string& fileName);
    static void Reset();  // tests: the next use makes a new shim
};

}  // namespace QX::Privacy
