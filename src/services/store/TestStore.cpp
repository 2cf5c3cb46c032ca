/*
 * Plays a shop whose replies come through Later. InitiatePurchase puts a product on offer, and Buy
 * or Cancel takes it off again and tells the listener. A purchase that goes through passes Charge,
 * which adds the receipt, and Deliver, which asks the listener to process it. A receipt the
 * listener leaves pending stays in the preferences, and Initialize delivers it again.
 */
#include "services/store/TestStore.h"

#include <algorithm>

#include "engine/assets/Preferences.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "protocol/TestStore.h"

namespace Pelmar::Services {
using namespace Engine;
namespace {

/// In the order of the products; any further ones cost the last.
constexpr std::string_view kPrices[] = {"$0.99", "$4.99", "$9.99", "$19.99"};

/// Where the receipt of a product is kept until the game has taken it.
std::string PendingKey(const Product& product) { return "TestStore.Pending." + product.id; }

}  // namespace

void TestStore::Initialize(IStoreListener& newListener, std::vector<Product> wanted) {
  listener = &newListener;
  products = std::move(wanted);
  for (std::size_t i = 0; i < products.size(); ++i) {
    // The sixth product has index 5, which is cut to 3 and so costs $19.99.
    products[i].localizedPriceString = kPrices[std::min(i, std::size(kPrices) - 1)];
  }
  Later([this] {
    if (fault == Fault::Unavailable) return listener->OnInitializeFailed("PurchasingUnavailable");
    listener->OnInitialized();
    // Works on copies, so the receipts don't get into the products that FindProduct returns. The
    // listener has heard OnInitialized by now and can take purchases.
    for (Product product : products) {
      product.receipt = World::Get<Preferences>().GetString(PendingKey(product));
      if (!product.receipt.empty()) Deliver(product);
    }
  });
}

const Product* TestStore::FindProduct(std::string_view id) const {
  const auto found = std::find_if(products.begin(), products.end(), [id](const Product& it) { return it.id == id; });
  return found == products.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(const Product& product) {
  if (!listener) return;
  // The product is captured by value, since the caller's may be gone when this runs.
  Later([this, product] {
    const Product* sold = FindProduct(product.id);
    if (!sold) return listener->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
    // A kept receipt blocks another purchase of that product until the game has completed the
    // first.
    if (offer.Value() || World::Get<Preferences>().HasKey(PendingKey(product))) {
      return listener->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
    }
    offer.Force(*sold);
  });
}

void TestStore::RefreshAppReceipt(std::function<void(bool)> onDone) {
  // The flag is set before the callback runs, so HasAppReceipt already agrees with it. A failed
  // refresh also takes back an earlier success.
  Later([this, onDone = std::move(onDone)] { onDone(hasAppReceipt = fault != Fault::RestoreFails); });
}

void TestStore::RestoreTransactions(std::function<void(bool)> onDone) {
  // Only reports how it went. Pending purchases are delivered by Initialize.
  Later([this, onDone = std::move(onDone)] { onDone(fault != Fault::RestoreFails); });
}

void TestStore::Buy() {
  // Taking the offer closes it, so a second Buy or Cancel finds nothing and does nothing.
  const std::optional<Product> product = TakeOffer();
  if (!product) return;
  switch (fault) {
    case Fault::Declines: return listener->OnPurchaseFailed(*product, PurchaseFailureReason::PaymentDeclined);
    case Fault::Duplicate: return listener->OnPurchaseFailed(*product, PurchaseFailureReason::DuplicateTransaction);
    case Fault::Defers: deferred = product; return listener->OnPurchaseDeferred(*product);
    default: return Charge(*product);
  }
}

void TestStore::Cancel() {
  if (const auto product = TakeOffer()) listener->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
}

void TestStore::Approve() {
  // Emptied first, so one deferred purchase can't be charged twice.
  if (const auto product = std::exchange(deferred, std::nullopt)) Charge(*product);
}

void TestStore::Later(Action answer) {
  if (fault != Fault::Stalls) Rx::AfterFrames().Subscribe(answers, std::move(answer));
}

std::optional<Product> TestStore::TakeOffer() {
  std::optional<Product> taken = offer.Value();
  offer.Force(std::nullopt);
  return taken;
}

void TestStore::Charge(Product product) {
  if (fault == Fault::BadReceipt) {
    product.receipt = R"({"Payload": "damaged"})";
  } else if (fault != Fault::NoReceipt) {
    product.receipt = Protocol::MakeTestReceipt(product.id).Text();
  }
  Deliver(product);
}

void TestStore::Deliver(const Product& bought) {
  Preferences& kept = World::Get<Preferences>();
  // The receipt is stored or deleted only after the listener has answered, as its answer decides
  // which.
  if (listener->ProcessPurchase(bought) == PurchaseProcessingResult::Complete) {
    kept.DeleteKey(PendingKey(bought));
  } else {
    kept.SetString(PendingKey(bought), bought.receipt);
  }
  kept.Save();
}

}  // namespace Pelmar::Services
