#pragma once

namespace Trevalo {

// `garage` in `trevalo play`: lists the garage's vehicles, and `garage open|buy|equip|unequip
// VEHICLE` runs the flow controller's garage steps on the current profile. A vehicle is named by
// its type name or its number.
void RegisterGarageVerbs();

}  // namespace Trevalo
