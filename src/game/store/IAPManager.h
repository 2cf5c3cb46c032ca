#pragma once

#include <stdexcept>

#include "engine/rx/Subject.h"
#include "game/framework/Holders.h"
#include "game/framework/Logger.h"
#include "services/store/Store.h"

namespace Pelmar::Core {

/// Buys gem packs from the device's store, and hands their receipts to the backend, which credits the gems.
class IAPManager final : public Singleton<IAPManager>, private Services::IStoreListener {
 public:
  using Product = Services::Product;

  struct PurchaseException : std::runtime_error {
    PurchaseException(const std::string& reason, Services::Product product)
        : std::runtime_error(reason), Product(std::move(product)) {}
    Services::Product Product;
  };
  /// The reason with which a purchase ends when it has to wait for somebody's approval.
  static constexpr char kDeferred[] = "Deferred";

  IAPManager();

  bool IsInitialized() const { return initialized; }
  Stream<> Initialize(std::vector<Product> configuration);
  /// Null for an unknown id, and until the store is ready.
  const Product* GetProductWithID(std::string_view productID) const;
  /// Emits when the backend has taken the receipt, or fails with a PurchaseException. An earlier purchase that is
  /// still pending hears nothing more.
  Stream<Product> InitiatePurchase(const Product& product);
  /// False without a store.
  Stream<bool> RestoreAllPurchases();

 private:
  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  Services::PurchaseProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, Services::PurchaseFailureReason reason) override;
  void OnPurchaseDeferred(const Product& product) override;

  void RestorePurchase(const Product& product);
  void RestoreTransactionsResponse(bool result);
  std::optional<Subject<Product>> TakePurchaseOf(const Product& product);
  void EmitPurchase(const Product& product);
  void EmitPurchaseError(const std::string& reason, const Product& product);

  Logger logger{"IAPManager", false};
  Services::Store& store;
  bool initialized = false;
  std::optional<Subject<>> initializationSubject;
  std::optional<Subject<Product>> purchaseSubject;
  std::string purchaseID;
  std::optional<Subject<bool>> restoreTransactionsSubject;
  Bag pending;
};

}  // namespace Pelmar::Core
