/*
 * Passes the expense count on to a label; disabling ends that subscription but calls no Clear.
 */
#include "game/shop/currency/CurrencyAnimationTester.h"

namespace Pelmar::Core {

void CurrencyAnimationTester::OnEnable() {
  animation->StartAnimation(amount, target->Position()).Subscribe(UntilDisabled(), [this](int count) {
    text->text = std::to_string(count);
  });
}

}  // namespace Pelmar::Core
