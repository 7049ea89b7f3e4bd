#pragma once
// A placeholder of the framework's test scenes; it has no behaviour.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class TestCompression : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TestCompression>&) {}
};
