#pragma once

#include "bake/core/Sheets.h"

namespace Pelmar::Bake {

/// The sheets "wardrobe-...": each rider from all sides, in each pose and wearing each item, and the shop's portraits.
void DrawWardrobeSheets(const Sheets& sheets);

}  // namespace Pelmar::Bake
