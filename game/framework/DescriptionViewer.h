#pragma once
// Carries an editor note about its object; nothing reads it.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

class DescriptionViewer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DescriptionViewer>& t) { t.Field("description", &DescriptionViewer::description); }

private:
    std::string description;
};
