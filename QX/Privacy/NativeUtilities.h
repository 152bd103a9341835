#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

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
