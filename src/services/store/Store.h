#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Services {

enum class ProductType { Consumable, NonConsumable };
enum class PurchaseFailureReason {
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction
};
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(ProductType type);
std::string_view ToString(PurchaseFailureReason reason);

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  /// By the name of the store.
  std::map<std::string, std::string> storeIds;
  /// The store fills in these two; the receipt only once it is bought.
  std::string localizedPriceString;
  std::string receipt;
};

class IStoreListener {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  /// A purchase that is left pending comes again at the next start.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  /// Somebody else has to approve it; the outcome may come at any later time.
  virtual void OnPurchaseDeferred(const Product& product) = 0;

 protected:
  ~IStoreListener() = default;
};

/// The device's shop for things that cost real money. It answers on the main thread, and never inside the call.
class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(IStoreListener& listener, std::vector<Product> products) = 0;
  /// Null for what it doesn't sell.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual bool HasAppReceipt() const = 0;
  virtual void RefreshAppReceipt(std::function<void(bool)> onDone) = 0;
  virtual void RestoreTransactions(std::function<void(bool)> onDone) = 0;
};

}  // namespace Pelmar::Services
