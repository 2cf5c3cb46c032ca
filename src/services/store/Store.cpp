/*
 * Turns the store's enums into text.
 */
#include "services/store/Store.h"

namespace Pelmar::Services {

std::string_view ToString(ProductType type) { return type == ProductType::Consumable ? "Consumable" : "NonConsumable"; }

std::string_view ToString(PurchaseFailureReason reason) {
  // The enum's value is the index, so UserCancelled, which is 2, gives the third name. Keep both
  // in the same order.
  constexpr std::string_view kNames[] = {"ExistingPurchasePending", "ProductUnavailable", "UserCancelled",
                                         "PaymentDeclined", "DuplicateTransaction"};
  return kNames[static_cast<int>(reason)];
}

}  // namespace Pelmar::Services
