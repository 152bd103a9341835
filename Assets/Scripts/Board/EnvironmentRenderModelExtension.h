#pragma once

#include <vector>

#include "Assets/Scripts/Board/EnvironmentModel.h"

// Piece matching over a list of ground models.
class EnvironmentRenderModelExtension {
public:
    using Models = std::vector<Vantor::Ref<EnvironmentModel>>;

    // Unique shapes match by shape alone; legacy junctions take a crossing piece whose mask fits;
    // the plain shapes need their own shape and a fitting mask.
    static bool ExtIsModel(const EnvironmentModel* model, EnvironmentType type, ShapeType shape,
                           const Quorvik::Engine::TileMask& mask);
    // The first fitting model in list order, so specific pieces are listed before general ones.
    static bool ExtTryModel(const Models& models, EnvironmentType type, ShapeType shape,
                            const Quorvik::Engine::TileMask& mask, EnvironmentModel*& model);
    static bool ExtExtraMask(const Models& models);
};
