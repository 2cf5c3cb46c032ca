// From a segment as its designer writes it (docs/segments.md) to the flat list of props that the game reads.
#pragma once

#include "base/Json.h"

namespace Pelmar::Bake {

/// Lays out lines and clumps, and gives each prop the fields of its catalogue entry. What varies is drawn from `seed`.
/// Throws Error, naming the entry and the reason.
Json ExpandSegment(const Json& source, const Json& catalogue, std::string_view seed);

/// An expanded segment with left and right exchanged.
Json Flipped(const Json& segment);

/// `base` with the members of `changes`.
Json Overlay(Json base, const Json& changes);

}  // namespace Pelmar::Bake
