#pragma once

#include <string>

#include "Vantor/Device/DeviceProfile.h"

namespace Vantor {

// The running device: its profile facts and the application's folders.
// Launched once by the player before anything reads it; tests launch or set it directly.
class Device {
public:
    struct Options {
        std::string profileFile;  // JSON device profile; empty: desktop defaults
        std::string dataDir;      // --data DIR: persistent and cache folders under it
        std::string assetsDir;    // the application's data folder (Assets); empty: ./Assets
    };

    // Reads the profile and makes the folders. A bad profile file is logged and the defaults
    // are used; returns false then, with why in `reason` when given (the run goes on). Folders
    // that cannot be made are logged.
    static bool Launch(const Options& options, std::string* reason = nullptr);
    static const DeviceProfile& Profile();
    static void SetProfile(const DeviceProfile& profile);  // tests, screen changes

    static const std::string& dataPath() { return Profile().dataPath; }
    static const std::string& persistentDataPath() { return Profile().persistentDataPath; }
    static const std::string& temporaryCachePath() { return Profile().temporaryCachePath; }
    static const std::string& streamingAssetsPath() { return Profile().streamingAssetsPath; }

    // The base folder for persistent data without --data: $XDG_DATA_HOME/trevalo, else
    // ~/.local/share/trevalo.
    static std::string UserDataFolder();
};

}  // namespace Vantor
