/*
 * Runs purchases between the game, the store and the backend. InitiatePurchase returns a stream;
 * the store later calls ProcessPurchase, which sends the receipt to the backend, and the reply
 * ends the stream with the product or an error. Duplicate transactions of goods that aren't
 * consumable go through a restore request instead. Initialization and restoring all purchases each
 * have one shared subject, taken out before it is answered.
 */
#include "game/store/IAPManager.h"

#include <cctype>

#include "game/framework/BackendRequests.h"
#include "game/state/IStateHolder.h"
#include "game/store/GooglePurchaseData.h"
#include "services/store/TestStore.h"

namespace Pelmar::Core {

using Services::PurchaseFailureReason;
using Services::PurchaseProcessingResult;

IAPManager::IAPManager() : store(World::Get<Services::TestStore>()) {}

// Callers that arrive while the store is starting share the first call's stream, and their
// configuration is ignored.
Stream<> IAPManager::Initialize(std::vector<Product> configuration) {
  if (initialized) return Rx::Return();
  if (!initializationSubject) {
    initializationSubject.emplace();
    store.Initialize(*this, std::move(configuration));
  }
  return *initializationSubject;
}

void IAPManager::OnInitialized() {
  logger.Log("OnInitialized: PASS");
  initialized = true;
  if (const auto waiting = std::exchange(initializationSubject, std::nullopt)) waiting->Resolve();
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  logger.LogError("OnInitializeFailed InitializationFailureReason:" + reason);
  // Taking the subject out lets a later Initialize try again from the start.
  if (const auto waiting = std::exchange(initializationSubject, std::nullopt)) {
    waiting->OnError(std::make_exception_ptr(std::runtime_error(reason)));
  }
}

const Services::Product* IAPManager::GetProductWithID(std::string_view productID) const {
  return initialized ? store.FindProduct(productID) : nullptr;
}

Stream<Services::Product> IAPManager::InitiatePurchase(const Product& product) {
  logger.LogFormat("InitiatePurchase {}type:{}", product.id, ToString(product.type));
  purchaseID = product.id;
  // Delayed so that the caller can subscribe to the returned stream before the store answers. The
  // product is captured by copy, as the reference may not outlive the call.
  Rx::AfterFrames().Subscribe(pending, [this, product] { store.InitiatePurchase(product); });
  return purchaseSubject.emplace();
}

// Complete tells the store it is done with the purchase, Pending that it must keep it. This is
// decided before the backend replies; the reply only settles what the waiting caller hears.
PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
  if (product.receipt.empty()) {
    logger.LogError("HANDLE ERROR_NO RECEIPT");
    EmitPurchaseError("no_receipt", product);
    return PurchaseProcessingResult::Complete;
  }
  logger.Log("RECEIPT PROVIDED_VERIFYING");
  const GooglePurchaseData data(product.receipt);
  const Services::StoreReceiptRequest request{.signature = data.inAppDataSignature,
                                              .signedData = data.inAppPurchaseData};
  const bool kept = BackendClient().Send(request, [this, product](const Services::BackendResponse& reply) {
    if (reply.HasErrors()) return EmitPurchaseError("purchase_error_vg", product);
    logger.Log("successful_purchase");
    EmitPurchase(product);
  });
  // A receipt that didn't reach the disk stays with the store, which hands it over again at the next start; the
  // backend takes each receipt only once.
  return kept ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

// A duplicate means the store already has this purchase, so a lasting product is restored through
// the backend. Consumables and other failure reasons end in an error.
void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  logger.LogFormat("OnPurchaseFailed {} reason {}", product.id, ToString(reason));
  if (reason != PurchaseFailureReason::DuplicateTransaction) {
    return EmitPurchaseError(std::string(ToString(reason)), product);
  }
  logger.LogFormat("product type:{}", ToString(product.type));
  if (product.type == Services::ProductType::Consumable) return EmitPurchaseError("wont restore a consumable", product);
  RestorePurchase(product);
}

// Ends the wait with kDeferred. If the purchase goes through later, EmitPurchase finds nobody
// waiting and refreshes the player's data.
void IAPManager::OnPurchaseDeferred(const Product& product) {
  logger.Log("Purchase deferred: " + product.id);
  EmitPurchaseError(kDeferred, product);
}

void IAPManager::RestorePurchase(const Product& product) {
  std::string shortCode = product.id;
  // The backend gets the id in capitals, so "hat_red" is sent as "HAT_RED". The cast to unsigned
  // char is needed because toupper is undefined for negative values other than EOF.
  for (char& letter : shortCode) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  AsObservable(LogEventRequest("PLAYER_RESTORE_PURCHASE")
                   .SetEventAttribute("ITEMSHORTCODE", shortCode)
                   .SetIntegrity()
                   .SetDurable())
      .Subscribe(
          pending,
          [this, product] {
            logger.Log("Successful restored purchase");
            EmitPurchase(product);
          },
          [this, product](const Error&) { EmitPurchaseError("purchase_error_vg", product); });
}

// Gives false before initialization, and joins a restore already under way. Without an app receipt
// one is fetched first, and the restore goes on whether or not that worked.
Stream<bool> IAPManager::RestoreAllPurchases() {
  if (!initialized) return Rx::Return(false);
  if (restoreTransactionsSubject) return *restoreTransactionsSubject;
  const auto restore = [this](bool /*refreshed*/) {
    store.RestoreTransactions([this](bool result) { RestoreTransactionsResponse(result); });
  };
  store.HasAppReceipt() ? restore(true) : store.RefreshAppReceipt(restore);
  return restoreTransactionsSubject.emplace();
}

void IAPManager::RestoreTransactionsResponse(bool result) {
  logger.LogFormat("restoration process {}", result);
  if (const auto waiting = std::exchange(restoreTransactionsSubject, std::nullopt)) waiting->Resolve(result);
}

// Hands over the subject only for the product last asked for, and empties the member so it is
// answered once. Another product's result leaves it waiting.
std::optional<Subject<Services::Product>> IAPManager::TakePurchaseOf(const Product& product) {
  return product.id == purchaseID ? std::exchange(purchaseSubject, std::nullopt) : std::nullopt;
}

void IAPManager::EmitPurchase(const Product& product) {
  logger.Log("EmitPurchase");
  const auto waiting = TakePurchaseOf(product);
  // A stream that nobody observes any more counts as unattended, just like a purchase handed over
  // at start, and both lead to the refresh below.
  if (waiting && waiting->HasObservers()) return waiting->Resolve(product);
  // No screen will count these gems in.
  if (const auto hub = StateHolderInstance::Instance()) hub->RefreshPlayerRemoteData().WhenCompleted(pending, [] {});
}

// An error for a product nobody is waiting for is dropped here; its callers have already logged
// most of the causes.
void IAPManager::EmitPurchaseError(const std::string& reason, const Product& product) {
  if (const auto waiting = TakePurchaseOf(product)) {
    waiting->OnError(std::make_exception_ptr(PurchaseException(reason, product)));
  }
}

}  // namespace Pelmar::Core
