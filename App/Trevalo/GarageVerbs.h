#pragma once

#include <ostream>

namespace Trevalo {

// `garage` in `trevalo play`: lists the garage's vehicles; `garage open|buy|equip|unequip
// VEHICLE` presses that vehicle's card button on the garage tab (opening the tab first) in the
// lobby, and runs the flow controller's garage steps in a level, where no tab shows; `garage
// unlock VEHICLE` shows the vehicle-unlock popup. A vehicle is named by its type name or number.
void RegisterGarageVerbs();
// The garage tab as the lobby view draws it: the equipped count, the selected model, and a line
// per card with its header, condition or price, tint state and buttons. Nothing when not shown.
void DrawGarageScreen(std::ostream& out);

}  // namespace Trevalo
