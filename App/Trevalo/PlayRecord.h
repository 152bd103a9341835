#pragma once

namespace Trevalo {

// Play's `record KEY`: the save root's record under KEY as the save writes it now ("daily",
// "bank", ...), from the live profile, one line.
class PlayRecord {
public:
    static void Register();
};

}  // namespace Trevalo
