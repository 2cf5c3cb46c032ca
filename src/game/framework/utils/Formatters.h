#pragma once

#include <string>
#include <string_view>

#include "game/framework/Game.h"

namespace Pelmar::Utils {

/// `value` / 1000, rounded half up to at most `maxDecimals` (0 to 3) and shortened to no fewer than `minDecimals`.
std::string FormatThousandths(int value, int minDecimals, int maxDecimals);

inline namespace IntExtensions {

/// "12.35s"
std::string FormatTime(int milliseconds);
/// "1.5s", "2s"
std::string FormatTimeScore(int milliseconds);
std::string FormatDistanceScore(int metres);
std::string FormatCheckpointsScore(int count);
std::string FormatItemsScore(int count);
/// The amount and the lives sprite.
std::string FormatLives(int amount);

}  // namespace IntExtensions
}  // namespace Pelmar::Utils
