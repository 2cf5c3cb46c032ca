/*
 * Turns run results into display text. Times go through one routine that works in whole
 * thousandths, so no floating-point error can show.
 */
#include "game/framework/utils/Formatters.h"

#include <fmt/format.h>

namespace Pelmar::Utils {

std::string FormatThousandths(int value, int minDecimals, int maxDecimals) {
  constexpr int kSteps[] = {1000, 100, 10, 1};
  const int step = kSteps[maxDecimals];
  // 12345 to two decimals has a step of 10, giving 12350, then "350", which is shortened to
  // "12.35". The 64-bit type lets the lowest int be negated without overflow.
  const std::int64_t rounded = (std::abs(std::int64_t{value}) + step / 2) / step * step;
  std::string decimals = fmt::format("{:03}", rounded % 1000);
  while (std::ssize(decimals) > minDecimals && decimals.back() == '0') decimals.pop_back();
  // The sign is tested after rounding, so -4 to two decimals reads "0.00" and not "-0.00".
  return fmt::format("{}{}{}{}", value < 0 && rounded > 0 ? "-" : "", rounded / 1000, decimals.empty() ? "" : ".",
                     decimals);
}

inline namespace IntExtensions {

std::string FormatTime(int milliseconds) { return FormatThousandths(milliseconds, 2, 2) + "s"; }

std::string FormatTimeScore(int milliseconds) { return FormatThousandths(milliseconds, 0, 3) + "s"; }

std::string FormatDistanceScore(int metres) { return fmt::format("{} M", metres); }

std::string FormatCheckpointsScore(int count) { return std::to_string(count); }

std::string FormatItemsScore(int count) { return std::to_string(count); }

std::string FormatLives(int amount) { return fmt::format(R"({}<sprite="currency" name="lives">)", amount); }

}  // namespace IntExtensions
}  // namespace Pelmar::Utils
