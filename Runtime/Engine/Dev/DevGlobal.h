#pragma once

namespace Quorvik::Engine {

// The developer tools' global service. For now only its on-screen flag: true while the
// developer menu or the developer popup is on screen; false until the menu drives it.
class DevGlobal {
public:
    static inline bool Gizmo = false;
};

}  // namespace Quorvik::Engine
