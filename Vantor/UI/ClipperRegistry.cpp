/*
 * Keeps one list of clipper pointers and calls them in order when Canvas::RenderCanvases runs the
 * pass. The list does not own them, so a clipper must unregister before it is destroyed.
 */
#include "Vantor/UI/ClipperRegistry.h"

#include <algorithm>
#include <vector>

namespace Vantor {

namespace {

std::vector<IClipper*>& Clippers() {
    static std::vector<IClipper*> clippers;
    return clippers;
}

}  // namespace

void ClipperRegistry::Register(IClipper* clipper) {
    if (clipper == nullptr || IsRegistered(clipper)) return;
    Clippers().push_back(clipper);
}

void ClipperRegistry::Unregister(IClipper* clipper) { std::erase(Clippers(), clipper); }

bool ClipperRegistry::IsRegistered(const IClipper* clipper) {
    const auto& clippers = Clippers();
    return std::find(clippers.begin(), clippers.end(), clipper) != clippers.end();
}

std::size_t ClipperRegistry::Count() { return Clippers().size(); }

void ClipperRegistry::Cull() {
    // A copy, since PerformClipping may register or unregister clippers; ones added now wait for
    // the next pass.
    const std::vector<IClipper*> snapshot = Clippers();
    for (IClipper* clipper : snapshot)
        if (IsRegistered(clipper)) clipper->PerformClipping();
}

}  // namespace Vantor
