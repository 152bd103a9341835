#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Vantor {

// What the in-program stand-ins of the native managers reach of the host: opening links
// (recorded, as a headless run has no browser), the process's arguments and the names the
// engine keeps its editor preferences under. Thread-safe.
class NativeShell {
public:
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();

    static void SetArguments(std::vector<std::string> arguments);
    static std::vector<std::string> Arguments();

    static std::string UserName();    // $USER, else "user"
    static std::string HomeFolder();  // $HOME, else empty
    static std::string CompanyName() { return "DefaultCompany"; }
    static std::string ProductName() { return "trevalo"; }
    static std::string EngineName() { return "Vantor"; }

    static void Reset();  // tests
};

}  // namespace Vantor
