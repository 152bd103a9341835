#pragma once

#include <string>

#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Runtime/Engine/Profile/ProfileItem.h"

// A boost proposal of the store section. So far its identifier, its boost type and its boost.
class ProfileStoreProposal : public Quorvik::Engine::ProfileItem {
public:
    ProfileStoreProposal() = default;
    ProfileStoreProposal(std::string identifier, ::BoostType boostType)
        : identifier(std::move(identifier)), boostType(boostType) {}

    const std::string& Identifier() const { return identifier; }
    ::BoostType BoostType() const { return boostType; }
    // The store section's first boost of the proposal's type.
    bool TryBoost(ProfileBoost*& boost) const;

protected:
    std::string identifier;
    ::BoostType boostType = ::BoostType::CarSpeed;
};
