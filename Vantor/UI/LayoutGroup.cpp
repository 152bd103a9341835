#include "Vantor/UI/LayoutGroup.h"

#include "Vantor/UI/LayoutRebuilder.h"

namespace Vantor {

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// The rectangle gives up what this group laid out.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

}  // namespace Vantor
