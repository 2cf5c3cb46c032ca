#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Receipts of the test store, where no money moves. Anyone can make one, so only a sandbox backend takes them.
namespace Pelmar::Protocol {

struct TestReceipt {
  std::string signedData;
  std::string signature;

  /// The text that a store hands to the game: {"Payload": "{\"json\": signedData, \"signature\": signature}"}.
  std::string Text() const;
};

struct TestOrder {
  std::string orderId;
  std::string productId;
};

/// A new order of a gem pack, named by its store product id or its short code.
TestReceipt MakeTestReceipt(std::string_view productId);
/// Absent when the receipt is malformed or was altered.
std::optional<TestOrder> ReadTestReceipt(const TestReceipt& receipt);

}  // namespace Pelmar::Protocol
