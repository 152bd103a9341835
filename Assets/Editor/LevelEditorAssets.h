/*
 * Holds the templates and road patterns that the editor code reaches through one shared instance.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assets/Editor/BackgroundEditorView.h"
#include "Assets/Editor/RoadTileEditorView.h"
#include "Assets/Editor/RoadTopologyPattern.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

// The editor's templates and road patterns; the front end sets the instance.
class LevelEditorAssets {
public:
    Vantor::Ref<BackgroundEditorView> Background;
    Vantor::Ref<RoadTileEditorView> RoadTileTemplate;
    std::vector<Vantor::Ref<TileElementEditorViewBase>> ElementTemplates;
    std::vector<RoadTopologyPattern> roadTopologyPatterns;

    static inline std::shared_ptr<LevelEditorAssets> instance;
    // Null until an instance is set. The pointer does not own the object, so it is valid only
    // while some shared pointer keeps that object.
    static LevelEditorAssets* Instance() { return instance.get(); }

    // The enabled patterns, last listed first.
    std::vector<RoadTopologyPattern> GetRoadShapePatterns() const {
        std::vector<RoadTopologyPattern> patterns;
        // Walking backwards puts later entries ahead of earlier ones: A, B, C with B disabled
        // gives C, A. The result is a new vector, so the stored list keeps its order.
        for (auto it = roadTopologyPatterns.rbegin(); it != roadTopologyPatterns.rend(); ++it) {
            if (it->Enabled()) patterns.push_back(*it);
        }
        return patterns;
    }
};
