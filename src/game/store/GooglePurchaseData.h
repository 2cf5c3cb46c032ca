#pragma once

#include <string>

namespace Pelmar::Core {

/// The signed part of a store's receipt. Both texts are empty if it can't be read.
struct GooglePurchaseData {
  explicit GooglePurchaseData(const std::string& receipt);

  std::string inAppPurchaseData;
  std::string inAppDataSignature;
};

}  // namespace Pelmar::Core
