/*
 * Compares the wanted name with each candidate in an edit-distance table, keeps the nearest within
 * a limit that grows with the wanted name's length, and words it as the tail of an error message.
 * The view returned refers to the caller's text, which must outlive it.
 */
#include "engine/core/NameSuggestion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

namespace {

// std::tolower is undefined for negative values other than EOF, and a plain char may be negative,
// hence the cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits between two names, case ignored: insertions, deletions, substitutions
// and swaps of neighbours ("cuont" is one edit from "count").
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t width = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
    // at(i, j) is the distance between the first i letters of a and the first j of b; against an
    // empty prefix that is the length itself.
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

}  // namespace

std::optional<std::string_view> ClosestName(std::string_view wanted, std::span<const std::string_view> names) {
    // Three letters allow one edit, nine allow three.
    const std::size_t limit = std::max<std::size_t>(1, wanted.size() / 3);
    std::optional<std::string_view> best;
    std::size_t bestDistance = limit + 1;
    for (std::string_view name : names) {
        // An exact match is no suggestion, but "ball" still finds "Ball" at distance 0.
        if (name == wanted) continue;
        const std::size_t d = EditDistance(wanted, name);
        if (d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

std::string DidYouMean(std::string_view wanted, std::span<const std::string_view> names) {
    const std::optional<std::string_view> closest = ClosestName(wanted, names);
    return closest ? fmt::format("; did you mean \"{}\"?", *closest) : std::string();
}

}  // namespace engine
