/*
 * Prepares materials for stencil masking and measures a rectangle in canvas space. The shader
 * property identifiers are resolved together, once, and serve both the public getters and
 * SetStencilMaterial. RectRootCanvas is independent of them: it reads world corners into a shared
 * buffer, converts a copy and takes the extremes.
 */
#include "Runtime/Engine/Utils/Scene/MaskableUtils.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Render/Material.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/RectTransform.h"

#include <algorithm>

namespace Quorvik::Engine {
namespace {

struct Ids {
    int32_t stencil = Vantor::Shader::PropertyToID("_Stencil");
    int32_t stencilOp = Vantor::Shader::PropertyToID("_StencilOp");
    int32_t stencilComp = Vantor::Shader::PropertyToID("_StencilComp");
    int32_t stencilReadMask = Vantor::Shader::PropertyToID("_StencilReadMask");
    int32_t stencilWriteMask = Vantor::Shader::PropertyToID("_StencilWriteMask");
    int32_t colorMask = Vantor::Shader::PropertyToID("_ColorMask");
};

const Ids& Resolved() {
    // Built at the first call, so the names are not looked up during static initialisation unless
    // a caller asks then.
    static const Ids ids;
    return ids;
}

constexpr int32_t OpKeep = 0;
constexpr int32_t CompareEqual = 3;
constexpr int32_t CompareAlways = 8;
constexpr int32_t ColorWriteAll = 15;

}  // namespace

int32_t MaskableUtils::Stencil() { return Resolved().stencil; }
int32_t MaskableUtils::StencilOp() { return Resolved().stencilOp; }
int32_t MaskableUtils::StencilComp() { return Resolved().stencilComp; }
int32_t MaskableUtils::StencilReadMask() { return Resolved().stencilReadMask; }
int32_t MaskableUtils::StencilWriteMask() { return Resolved().stencilWriteMask; }
int32_t MaskableUtils::ColorMask() { return Resolved().colorMask; }

bool MaskableUtils::SetStencilMaterial(Vantor::Material* material, int32_t stencilValue) {
    if (material == nullptr) return true;
    const Ids& ids = Resolved();
    bool off = stencilValue < 1;
    // All six properties are checked before any is written, so a material lacking one is left
    // unchanged.
    bool stencils = material->HasProperty(ids.stencil) && material->HasProperty(ids.stencilOp) &&
                    material->HasProperty(ids.stencilComp) && material->HasProperty(ids.stencilReadMask) &&
                    material->HasProperty(ids.stencilWriteMask) && material->HasProperty(ids.colorMask);
    if (!stencils) {
        if (off) return true;
        if (auto* log = Dev::Log())
            log->Warning("MaskableUtils", "Material " + material->name() + " doesn't have stencil's property");
        return false;
    }
    // When masking is off the comparison always passes and both masks are 255; when on, the pixel
    // must match the stencil value under the read mask.
    int32_t comp = off ? CompareAlways : CompareEqual;
    // Sets as many low bits as the depth: 1 gives 1, 2 gives 3, 3 gives 7. The shift count is
    // taken modulo 32, so a depth of 32 gives mask 0.
    int32_t readMask = off ? 255 : static_cast<int32_t>((1u << (static_cast<uint32_t>(stencilValue) & 31u)) - 1u);
    int32_t writeMask = off ? 255 : 0;
    material->SetInt(ids.stencil, stencilValue);
    material->SetInt(ids.stencilOp, OpKeep);
    material->SetInt(ids.stencilComp, comp);
    material->SetInt(ids.stencilReadMask, readMask);
    material->SetInt(ids.stencilWriteMask, writeMask);
    material->SetInt(ids.colorMask, ColorWriteAll);
    // Replaces the material's previous name with the settings just written.
    material->SetName("Stencil Id:" + std::to_string(stencilValue) + ", Op:" + std::to_string(OpKeep) +
                      ", Comp:" + std::to_string(comp) + ", WriteMask:" + std::to_string(writeMask) +
                      ", ReadMask:" + std::to_string(readMask) + ", ColorMask:" + std::to_string(ColorWriteAll));
    return true;
}

Vantor::Rect MaskableUtils::RectRootCanvas(const Vantor::RectTransform* rectTransform, const Vantor::Canvas* rootCanvas) {
    auto& corners = TempCorners();
    if (Vantor::Object::IsAlive(rectTransform)) rectTransform->GetWorldCorners(corners);
    // Works on a copy, so the shared buffer keeps the world corners that a later call without a
    // live rectTransform falls back on.
    std::array<Vantor::Vector3, 4> local = corners;
    if (Vantor::Object::IsAlive(rootCanvas)) {
        const Vantor::Canvas* outermost = rootCanvas->rootCanvas();
        Vantor::Matrix4x4 toLocal = outermost->transform()->worldToLocalMatrix();
        for (auto& corner : local) {
            Vantor::Vector4 p = toLocal * Vantor::Vector4(corner.x, corner.y, corner.z, 1.0f);
            corner = Vantor::Vector3(p.x / p.w, p.y / p.w, p.z / p.w);
        }
    }
    // Starting from a corner instead of zero keeps the origin out of the result: x values 10 and
    // 30 with y values 5 and 25 give (10, 5, 20, 20). A rotated rectangle gets its enclosing
    // upright one.
    float xMin = local[0].x, xMax = local[0].x, yMin = local[0].y, yMax = local[0].y;
    for (const auto& corner : local) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Vantor::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

std::array<Vantor::Vector3, 4>& MaskableUtils::TempCorners() {
    static std::array<Vantor::Vector3, 4> corners{};
    return corners;
}

}  // namespace Quorvik::Engine
