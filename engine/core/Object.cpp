/*
 * Shortens mangled type names to bare class names for messages, and builds the error for an empty
 * handle from its type and what the registry remembers of its id.
 */
#include "engine/core/Object.h"

#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Object::~Object() = default;

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must go to std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = (status == 0 && name) ? name.get() : mangled;
    // Keep the class name only: "VornGames::BallCollector" reads as "BallCollector".
    const std::size_t template_at = full.find('<');
    // Searching back from '<' skips any "::" inside template arguments: "a::Box<b::C>" gives
    // "Box<b::C>".
    const std::size_t colon = full.rfind("::", template_at);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string TypeNameOf(const Object& object) { return DemangledName(typeid(object).name()); }

void ThrowEmptyHandle(const char* mangledType, ObjectId id) {
    throw EmptyHandleError("Handle<" + DemangledName(mangledType) + "> used while empty: " +
                           ObjectRegistry::DescribeStale(id));
}

}  // namespace engine
