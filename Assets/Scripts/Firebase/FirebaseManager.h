#pragma once

#include <string>

#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"

// The game's Firebase manager: the user Firebase reports is the attribution service's Adjust id
// once it is known, else the vendor identifier.
class FirebaseManager : public Quorvik::Third::FirebaseManager {
public:
    Vantor::Routine ConfigAttribution() override;
    bool ConfigAttributionUser(std::string& identifier) override;
};
