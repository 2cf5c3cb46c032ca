#pragma once

#include "game/framework/Holders.h"
#include "game/framework/Logger.h"
#include "game/framework/ui/Submenu.h"

namespace Pelmar {

/// How the home screen switches between full-screen menus.
class IController {
 public:
  virtual ~IController() = default;

  /// When the screen has finished showing, and hiding.
  virtual Stream<> Displayed() const = 0;
  virtual Stream<> Hidden() const = 0;
  virtual void Display() = 0;
  virtual void Hide() = 0;
  /// It is about to be displayed: a moment's warning.
  virtual void Prepare() {}
};

/// The one controller of a full-screen menu. It sits on an object that stays awake while the menu is hidden.
template <class TSelf>
class AbstractController : public BehaviourSingleton<TSelf>, public IController {
 public:
  Stream<> Displaying() const { return submenu->Displaying(); }
  Stream<> Displayed() const override { return submenu->Displayed(); }
  Stream<> Hiding() const { return submenu->Hiding(); }
  Stream<> Hidden() const override { return submenu->Hidden(); }
  bool IsVisible() const { return visible; }

  void Display() override {
    const bool wasAlreadyVisible = std::exchange(visible, true);
    if (!wasAlreadyVisible) submenu->SubmenuDisplay();
    InternalDisplay(wasAlreadyVisible);
  }
  void Prepare() override {
    if (!visible && submenu) submenu->ReadAhead();
  }
  void Hide() override {
    if (!std::exchange(visible, false)) return;
    submenu->SubmenuHide();
    InternalHide();
  }

  Ref<Submenu> submenu;

 protected:
  void Awake() override {
    BehaviourSingleton<TSelf>::Awake();
    logger = Logger(this, IsLoggable());
  }
  virtual bool IsLoggable() const { return false; }
  virtual void InternalDisplay(bool wasAlreadyVisible) = 0;
  virtual void InternalHide() = 0;

  Logger logger{"", false};

 private:
  // Only the controller that names itself here can be built on this.
  AbstractController() = default;
  friend TSelf;

  bool visible = false;
};

}  // namespace Pelmar
