/*
 * Makes test receipts and reads them back into orders. The checksum is taken over the exact text
 * of signedData, so that text has to travel unchanged: the same JSON with other spacing would be
 * refused.
 */
#include "protocol/TestStore.h"

#include "protocol/Crypto.h"
#include "protocol/Envelope.h"

namespace Pelmar::Protocol {
namespace {

std::string Checksum(std::string_view signedData) { return Digest("test store", signedData); }

}  // namespace

std::string TestReceipt::Text() const {
  // The payload goes in as a string that itself holds JSON, so a reader has to parse twice.
  const Json payload = Json::Object{{"json", signedData}, {"signature", signature}};
  return Json(Json::Object{{"Payload", payload.Dump()}}).Dump();
}

TestReceipt MakeTestReceipt(std::string_view productId) {
  // The random order id makes two receipts for one product differ.
  const std::string data = Json(Json::Object{{"orderId", RandomHex(kIdBytes)}, {"productId", productId}}).Dump();
  return {data, Checksum(data)};
}

std::optional<TestOrder> ReadTestReceipt(const TestReceipt& receipt) {
  if (!SameDigest(receipt.signature, Checksum(receipt.signedData))) return std::nullopt;
  const Json data = Json::TryParse(receipt.signedData).value_or(Json());
  const auto orderId = data["orderId"].AsString();
  const auto productId = data["productId"].AsString();
  if (!orderId || !productId || !IsHex(*orderId, kIdBytes)) return std::nullopt;
  return TestOrder{*orderId, *productId};
}

}  // namespace Pelmar::Protocol
