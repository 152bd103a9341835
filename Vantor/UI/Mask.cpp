/*
 * Switching the mask either way makes the maskables below recalculate their masking.
 */
#include "Vantor/UI/Mask.h"

#include "Vantor/UI/MaskUtilities.h"

namespace Vantor {

void Mask::OnEnable() { MaskUtilities::NotifyStencilStateChanged(this); }

void Mask::OnDisable() { MaskUtilities::NotifyStencilStateChanged(this); }

}  // namespace Vantor
