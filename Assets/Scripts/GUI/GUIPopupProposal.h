#pragma once

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

class ProfileStoreProposal;

// The store proposal popup (a booster offered for an ad). So far it keeps the proposal it shows.
class GUIPopupProposal : public GUIAbstractPopup<GUIPopupProposal> {
public:
    void Prepare(ProfileStoreProposal* value) { proposal = value; }
    ProfileStoreProposal* Proposal() const { return proposal; }

private:
    ProfileStoreProposal* proposal = nullptr;
};
