/*
 * Fills the popup from its model and ties its two play buttons to the model's commands, while the
 * controller decides when it fades and which tab is lit.
 */
#include "game/menu/details/LevelDetailsPopupView.h"

#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::LevelDetails {
namespace {

template <class T>
void BindVisible(const Owner& owner, const Ref<Button>& button, const ReactiveCommand<T>& command, const T& value) {
  command.CanExecute().Subscribe(owner, [button](bool allowed) { button->Object().SetActive(allowed); });
  // The handler keeps its own copies, as it runs long after this call's references have ended.
  button->Clicked().Subscribe(owner, [command, value] { command.Execute(value); });
}

}  // namespace

void LevelDetailsPopupView::Refresh() {
  header->text = model.Header;
  levelDetailsBadge->SetModel(model.LevelDetailsIcon);
  levelNumber->text = model.LevelNumber;
  levelNumberPlate->SetActive(!model.LevelNumber.empty());
  BindVisible(modelDisposables, playButton, model.PlayCommand, model.Level);
  BindVisible(modelDisposables, noLivesPlayButton, model.NoLivesPlayCommand, {});
}

void LevelDetailsPopupView::Display() { FadeIn(*this); }

void LevelDetailsPopupView::Hide() { FadeOut(*this); }

void LevelDetailsPopupView::Select(const Tab& chosen) {
  for (const Tab* tab : {&objectivesTab, &friendsTab, &globalTab}) {
    // Tabs are compared by address, so `chosen` has to be one of this view's own members: a copy
    // would light none and leave all three tappable.
    tab->button->interactable = tab != &chosen;
    tab->selected->SetActive(tab == &chosen);
  }
}

}  // namespace Pelmar::LevelDetails
