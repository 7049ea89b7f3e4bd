#pragma once
// Demo of the rich-text wrappers and log operations, run once on its first frame.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class DebugExamples : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DebugExamples>&) {}
    void Start() override;
};
