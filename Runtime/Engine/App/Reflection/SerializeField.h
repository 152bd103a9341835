#pragma once

namespace Quorvik::Engine {

// Field marker: a non-public field that is saved with its asset.
class SerializeField {};

}  // namespace Quorvik::Engine
