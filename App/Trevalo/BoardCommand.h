#pragma once

#include <ostream>
#include <string>

namespace Trevalo {

// `trevalo board CODE|IDENTITY`: the builder of a level code, else of a shipped preset or a
// compressed builder document, drawn as text. Status 1 with one line when nothing reads.
class BoardCommand {
public:
    static int Run(const std::string& argument, std::ostream& out, std::ostream& err);
};

}  // namespace Trevalo
