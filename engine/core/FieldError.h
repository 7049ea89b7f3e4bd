#pragma once
// Errors found while reading data files: one line naming file, object path and field.

#include <stdexcept>
#include <string>

namespace engine {

// A bad value for one field; the loader adds file, object and field names.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A complete message: `assets/scenes/level_004.json: "Cup/CountDisplay" field "target": no object at that path`.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
