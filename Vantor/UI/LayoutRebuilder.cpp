#include "Vantor/UI/LayoutRebuilder.h"

#include <utility>

namespace Vantor {
namespace {

std::vector<Ref<RectTransform>>& Marked() {
    static auto* marked = new std::vector<Ref<RectTransform>>();
    return *marked;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!Object::IsAlive(rect)) return;
    for (const auto& entry : Marked())
        if (entry.get() == rect) return;
    Marked().emplace_back(rect);
}

std::vector<Ref<RectTransform>> LayoutRebuilder::TakeMarked() { return std::exchange(Marked(), {}); }

int32_t LayoutRebuilder::MarkedCount() { return static_cast<int32_t>(Marked().size()); }

void LayoutRebuilder::Reset() { Marked().clear(); }

}  // namespace Vantor
