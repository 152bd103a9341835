#pragma once

#include <ostream>

namespace Trevalo {

// The lucky-box popup as `trevalo play` draws it: the box's coins, and the factor under the
// swinging cursor with the coins an ad would give at that moment.
class PlayLuckyBox {
public:
    // Nothing while no lucky-box popup is open.
    static void Draw(std::ostream& out);
};

}  // namespace Trevalo
