#include "Vantor/Render/Mesh.h"

namespace Vantor {

void Mesh::Clear() {
    meshVertices.clear();
    meshNormals.clear();
    meshUv.clear();
    meshTriangles.clear();
    ++clears;
}

}  // namespace Vantor
