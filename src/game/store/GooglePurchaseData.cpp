/*
 * Unwraps a receipt in two steps: the outer JSON carries a Payload text that is itself JSON, with
 * the purchase data and its signature.
 */
#include "game/store/GooglePurchaseData.h"

#include "base/JsonRecord.h"
#include "game/framework/Logger.h"

namespace Pelmar::Core {
namespace {

struct GooglePurchaseReceipt {
  std::string Payload;
  PELMAR_RECORD(Payload)
};

struct GooglePurchasePayload {
  std::string json;
  std::string signature;
  PELMAR_RECORD(json, signature)
};

}  // namespace

GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
  const auto outer = FromJson<GooglePurchaseReceipt>(Json::TryParse(receipt).value_or(Json()));
  const std::optional<Json> inner = Json::TryParse(outer.Payload);
  if (!inner) {
    // Without the receipt itself, which is worth money.
    Logger::Log(this, "Could not parse receipt: ");
    return;
  }
  const auto payload = FromJson<GooglePurchasePayload>(*inner);
  // Kept as the exact text received, since a signature covers exact bytes and writing the JSON
  // anew could change them.
  inAppPurchaseData = payload.json;
  inAppDataSignature = payload.signature;
}

}  // namespace Pelmar::Core
