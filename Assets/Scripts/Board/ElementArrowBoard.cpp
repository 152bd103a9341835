/*
 * Keeps the board's look as a plain value and turns only the arrow part to show it. Runtime and
 * BuilderUpdate both end in ApplyDirectionRotation, which reads the stored look, so the look has
 * to be set before that call.
 */
#include "Assets/Scripts/Board/ElementArrowBoard.h"

#include "Vantor/Core/Transform.h"

using Quorvik::Engine::Direction2D;

void ElementArrowBoard::Awake() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    if (Vantor::Transform* found = own->Find(ArrowName)) arrowBoardRoot = found;
    if (Vantor::Transform* found = own->Find(BaseName)) baseRoot = found;
}

void ElementArrowBoard::Runtime(Level* level, ProfileElement* profile) {
    // A copy may be attached before it wakes: its parts are found again first.
    Awake();
    Element::Runtime(level, profile);
    RuntimeCollide(false);
    ApplyDirectionRotation();
}

// Only stores the value: the arrow keeps its old angle until ApplyDirectionRotation runs.
void ElementArrowBoard::LogicRotation(Direction2D value) { look = value; }

void ElementArrowBoard::BuilderUpdate() {
    LogicPosition(builderLevelXY);
    LogicRotation(builderLook);
    // The stand never turns; only the arrow shows the look.
    if (Vantor::Transform* own = Transform()) own->SetLocalRotation(Vantor::Quaternion::identity);
    ApplyDirectionRotation();
}

// Left is the zero angle and each clockwise step takes off 90: Up is -90, Right is -180, written
// as 180, and Down is -270, written as 90.
float ElementArrowBoard::GetArrowBoardZAngle(Direction2D direction) {
    switch (direction) {
        case Direction2D::Up: return -90.0f;
        case Direction2D::Right: return 180.0f;
        case Direction2D::Down: return 90.0f;
        case Direction2D::Left: return 0.0f;
    }
    return 0.0f;
}

void ElementArrowBoard::ApplyDirectionRotation() {
    Vantor::Transform* arrow = arrowBoardRoot.get();
    if (arrow == nullptr) return;
    const Vantor::Vector3 angles = arrow->localEulerAngles();
    arrow->SetLocalEulerAngles(Vantor::Vector3(angles.x, angles.y, GetArrowBoardZAngle(look)));
}
