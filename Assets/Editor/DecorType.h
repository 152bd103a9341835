/*
 * Gives each decor kind a fixed number and a name. The numbers identify the kind in code, and the
 * name table lets EnumUtils turn text into a kind, which DecorEditorView uses to match child
 * objects by their names.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The decor and billboard kinds the editor places, with the game's element numbers.
enum class DecorType : int32_t {
    // Each value is written out because the numbers have gaps: 23 is followed by 101, 105 by 111
    // and 122 by 125. An enumerator without a number would take the previous value plus one.
    Billboard1 = 21,
    Billboard2 = 22,
    Billboard3 = 23,
    DecorBenchH = 101,
    DecorBenchVl = 102,
    DecorBenchVr = 103,
    DecorHydrant = 104,
    DecorTrash = 105,
    DecorStone1 = 111,
    DecorStone2 = 112,
    DecorStone3 = 113,
    DecorBush1 = 121,
    DecorBush2 = 122,
    DecorBush2Vu = 125,
    DecorBush2Vd = 126,
    DecorBush2Hl = 127,
    DecorBush2Hr = 128,
    DecorTree1Ul = 131,
    DecorTree1Ur = 132,
    DecorTree1Dl = 133,
    DecorTree1Dr = 134,
    DecorTree2Ul = 135,
    DecorTree2Ur = 136,
    DecorTree2Dl = 137,
    DecorTree2Dr = 138,
    DecorTree3 = 139,
};

namespace Quorvik::Engine {

// The specialisation has to be declared before the first use that needs the names of this enum, so
// it stands beside the enum itself.
template <>
struct EnumNames<::DecorType> {
    // The kinds are exclusive values, not bits to combine: 21 | 22 gives 23, which is Billboard3.
    static constexpr bool Flags = false;
    // One row per enumerator, in the enum's order. The compiler does not tie the two lists
    // together, so a new kind needs a row here as well. Child objects are looked up by these
    // names, so changing a string means renaming the matching child.
    static constexpr EnumMember<::DecorType> Members[] = {
        {::DecorType::Billboard1, "Billboard1"},
        {::DecorType::Billboard2, "Billboard2"},
        {::DecorType::Billboard3, "Billboard3"},
        {::DecorType::DecorBenchH, "DecorBenchH"},
        {::DecorType::DecorBenchVl, "DecorBenchVl"},
        {::DecorType::DecorBenchVr, "DecorBenchVr"},
        {::DecorType::DecorHydrant, "DecorHydrant"},
        {::DecorType::DecorTrash, "DecorTrash"},
        {::DecorType::DecorStone1, "DecorStone1"},
        {::DecorType::DecorStone2, "DecorStone2"},
        {::DecorType::DecorStone3, "DecorStone3"},
        {::DecorType::DecorBush1, "DecorBush1"},
        {::DecorType::DecorBush2, "DecorBush2"},
        {::DecorType::DecorBush2Vu, "DecorBush2Vu"},
        {::DecorType::DecorBush2Vd, "DecorBush2Vd"},
        {::DecorType::DecorBush2Hl, "DecorBush2Hl"},
        {::DecorType::DecorBush2Hr, "DecorBush2Hr"},
        {::DecorType::DecorTree1Ul, "DecorTree1Ul"},
        {::DecorType::DecorTree1Ur, "DecorTree1Ur"},
        {::DecorType::DecorTree1Dl, "DecorTree1Dl"},
        {::DecorType::DecorTree1Dr, "DecorTree1Dr"},
        {::DecorType::DecorTree2Ul, "DecorTree2Ul"},
        {::DecorType::DecorTree2Ur, "DecorTree2Ur"},
        {::DecorType::DecorTree2Dl, "DecorTree2Dl"},
        {::DecorType::DecorTree2Dr, "DecorTree2Dr"},
        {::DecorType::DecorTree3, "DecorTree3"},
    };
};

}  // namespace Quorvik::Engine
