#pragma once

namespace Quorvik::Engine {

// Field marker: a public field that is not saved with its asset.
class NonSerialized {};

}  // namespace Quorvik::Engine
