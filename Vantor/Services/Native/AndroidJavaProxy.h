#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vantor {

// An object handed to a platform class as an implementation of a platform interface named
// `JavaInterface()`. The platform calls its methods by name, on a thread of its choosing.
class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : javaInterface(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& JavaInterface() const { return javaInterface; }
    // One call by the platform; absent arguments and results are the platform's null.
    virtual std::optional<std::string> Invoke(const std::string& method,
                                              const std::vector<std::optional<std::string>>& args) = 0;

private:
    std::string javaInterface;
};

}  // namespace Vantor
