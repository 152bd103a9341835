#include "App/Trevalo/Program.h"

namespace Trevalo {

int Program::Main(int, char**) { return 0; }

}  // namespace Trevalo
