#pragma once

#include <optional>

#include "engine/rx/ReactiveProperty.h"
#include "services/store/Store.h"

namespace Pelmar::Services {

/// A store in which no money moves: `World::Get<TestStore>()`. Its sheet shows `Offer()` and calls Buy or Cancel.
class TestStore final : public Store {
 public:
  /// What tests can make it do.
  enum class Fault { None, Unavailable, Stalls, Declines, Defers, Duplicate, NoReceipt, BadReceipt, RestoreFails };

  void Initialize(IStoreListener& newListener, std::vector<Product> wanted) override;
  const Product* FindProduct(std::string_view id) const override;
  void InitiatePurchase(const Product& product) override;
  bool HasAppReceipt() const override { return hasAppReceipt; }
  void RefreshAppReceipt(std::function<void(bool)> onDone) override;
  void RestoreTransactions(std::function<void(bool)> onDone) override;

  /// What the player is being asked to buy.
  const Engine::ReactiveProperty<std::optional<Product>>& Offer() const { return offer; }
  void Buy();
  void Cancel();
  /// Lets the deferred purchase go through.
  void Approve();

  Fault fault = Fault::None;

 private:
  void Later(Engine::Action answer);
  std::optional<Product> TakeOffer();
  void Charge(Product product);
  void Deliver(const Product& bought);

  IStoreListener* listener = nullptr;
  std::vector<Product> products;
  Engine::ReactiveProperty<std::optional<Product>> offer;
  std::optional<Product> deferred;
  bool hasAppReceipt = false;
  Engine::Bag answers;
};

}  // namespace Pelmar::Services
