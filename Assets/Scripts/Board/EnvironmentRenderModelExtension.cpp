/*
 * Fits ground models to a cell: the type must agree first, then the shape and, except for unique
 * shapes, the neighbour mask.
 */
#include "Assets/Scripts/Board/EnvironmentRenderModelExtension.h"

bool EnvironmentRenderModelExtension::ExtIsModel(const EnvironmentModel* model, EnvironmentType type, ShapeType shape,
                                                 const Quorvik::Engine::TileMask& mask) {
    if (model == nullptr || model->Type() != type) return false;
    // The requested legacy shape is replaced by X, so only the mask tells the pieces apart: a turn
    // up and right needs a different X model than a join.
    if (ShapeTypeExtension::IsLegacy(shape)) return model->Shape() == ShapeType::X && mask.Include(model->Mask());
    if (ShapeTypeExtension::IsUnique(shape)) return model->Shape() == shape;
    return model->Shape() == shape && mask.Include(model->Mask());
}

bool EnvironmentRenderModelExtension::ExtTryModel(const Models& models, EnvironmentType type, ShapeType shape,
                                                  const Quorvik::Engine::TileMask& mask, EnvironmentModel*& model) {
    for (const auto& entry : models) {
        EnvironmentModel* candidate = entry.get();
        if (!ExtIsModel(candidate, type, shape, mask)) continue;
        model = candidate;
        return true;
    }
    // A miss overwrites the caller's pointer, so callers such as Environment::Pieces can ignore
    // the result and test for null.
    model = nullptr;
    return false;
}

bool EnvironmentRenderModelExtension::ExtExtraMask(const Models& models) {
    for (const auto& entry : models) {
        if (const EnvironmentModel* model = entry.get(); model != nullptr && model->Mask().Extra()) return true;
    }
    return false;
}
