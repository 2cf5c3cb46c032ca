/*
 * Checks the popup notices by running time forward and reading the labels under the manager: one
 * that comes and goes, one that stays until its subscription is disposed, and those set off by
 * broker messages.
 */
#include "engine/rx/Broker.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "support/WorldTest.h"

namespace Pelmar::PopupText {
namespace {

class Notices : public WorldTest {
 protected:
  static PopupTextManager& Build(GameObject& root) {
    auto& made = root.Add<PopupTextManager>();
    made.messageTemplate = [](GameObject& notice) -> PopupTextMessage& {
      auto& message = notice.Add<PopupTextMessage>();
      message.text = notice.Add<Label>();
      return message;
    };
    return made;
  }
  std::vector<Label*> Shown() const { return manager.Object().GetAllInChildren<Label>(); }

  PopupTextManager& manager = Instantiate(Build);
};

TEST_F(Notices, OneWaitsRisesHoldsAndGoes) {
  manager.DisplayMessage("Hello", 0.5f, 2);
  const GameObject& notice = Shown().at(0)->Object();
  // The notice waits 2 s, so at 1.9 s it has no size yet; at 3.6 s it has full size and stands at
  // y = 50, and at 3.8 s it is gone.
  RunFor(1.9);
  EXPECT_EQ(notice.LocalScale().x, 0);
  RunFor(1.7);
  EXPECT_EQ(notice.LocalScale().x, 1);
  EXPECT_EQ(Shown().at(0)->Rectangle().AnchoredPosition().y, 50);
  RunFor(0.2);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Notices, OneThatStaysChangesItsTextInABlinkAndIsReusedOpaque) {
  const Subscription staying = manager.DisplayAndStay("First", 0, 0, "Second");
  const Label* label = Shown().at(0);
  RunFor(5.1);
  EXPECT_EQ(label->text, "First");
  RunFor(50.2);
  EXPECT_EQ(label->text, "Second");
  EXPECT_LT(label->color.a, 0.5f);

  staying.Dispose();
  EXPECT_TRUE(Shown().empty());
  manager.DisplayMessage("Third");
  // A second dispose of the old subscription must leave the new notice alone, though both use the
  // same label.
  staying.Dispose();
  RunFor(1);
  ASSERT_EQ(Shown().at(0), label);
  EXPECT_EQ(label->text, "Third");
  EXPECT_EQ(label->color.a, 1);
}

TEST_F(Notices, EachLockedThingGetsItsOwnWhileTheManagerIsEnabled) {
  Broker::Publish(Menu::EmitUnlockAtMessage{4});
  Broker::Publish(Menu::EmitUnlockAtMessage{7});
  manager.SetEnabled(false);
  // Not heard while disabled; the two notices already shown stay.
  Broker::Publish(Menu::EmitUnlockAtMessage{9});
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[1]->text, "Unlocks at\n player level 7");
}

}  // namespace
}  // namespace Pelmar::PopupText
