#include "App/Trevalo/PlayLinks.h"

#include <cstddef>
#include <string>
#include <vector>

#include "Vantor/Services/Native/NativeShell.h"

namespace Trevalo {
namespace {

// How many of the shell's opened links were told; the shell keeps them all for the process.
std::size_t& Told() {
    static std::size_t told = 0;
    return told;
}

}  // namespace

void PlayLinks::Take(std::ostream& out) {
    const std::vector<std::string> opened = Vantor::NativeShell::OpenedURLs();
    std::size_t& told = Told();
    if (told > opened.size()) told = 0;
    static const std::string mail = "mailto:";
    for (; told < opened.size(); ++told) {
        const std::string& link = opened[told];
        // A mail's subject and body are its query; the line names the recipient only.
        if (link.rfind(mail, 0) == 0) out << "Mail: " << link.substr(mail.size(), link.find('?') - mail.size()) << "\n";
        else out << "Link: " << link << "\n";
    }
}

void PlayLinks::Reset() { Told() = Vantor::NativeShell::OpenedURLs().size(); }

}  // namespace Trevalo
