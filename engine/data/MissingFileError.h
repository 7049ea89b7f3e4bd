#pragma once
// A data file that is not there. Kept apart from other load errors so that a
// field naming a missing template or asset is reported at that field.

#include "engine/core/FieldError.h"

namespace engine::data {

class MissingFileError : public LoadError {
public:
    using LoadError::LoadError;
};

}  // namespace engine::data
