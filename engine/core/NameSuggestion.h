#pragma once
// "Did you mean" for a misspelt name in a data file: the closest of the names
// the registry (or a type) really has, when it is close enough to be what the
// writer meant.
//
//   unknown component type "Bal"; did you mean "Ball"?

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The name of `names` nearest to `wanted` (edits, ignoring case), or nothing
// when none is within a third of its length (at least one edit). The first of
// equally near names wins.
[[nodiscard]] std::optional<std::string_view> ClosestName(std::string_view wanted, std::span<const std::string_view> names);

// "; did you mean \"Ball\"?" for the closest name, or "" when none is close.
[[nodiscard]] std::string DidYouMean(std::string_view wanted, std::span<const std::string_view> names);

}  // namespace engine
