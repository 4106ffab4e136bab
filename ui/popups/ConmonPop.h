// ConmonPop: the older message component, answering notifications by name: a short fading
// message shown at a given place (the simple message), a queued message popup, a notice panel,
// a confirmation dialog with a callback and the prompt shown when the channel's login account
// differs from the local one.
//
// Its object's children, by index: 0 the queued message popup (its child 0 the label); 1 the
// simple message panel (child 0 holds the label at 0 and the background at 1); 2 the notice
// panel (child 1 / child 1 its label); 5 / 0 the confirmation dialog (child 0 its label); and the
// child named "DiffAcount_N" / 0 the different-account prompt. The message queue is shared by
// every instance and lives for the process; the first message shows at once, the others one by
// one as GeneralPopClose closes the one shown.
//
// Example:
//   ConmonPop::passShowSimpleMessage(this, {0, 200, 0}, "saved", true);
//   ConmonPop::_Instance()->GeneralPopHaveEnsure("Quit?", [] { Quit(); });
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/FadingMessage.h"

class Notification;
namespace engine {
class Component;
class Label;
}  // namespace engine

class ConmonPop : public engine::ComponentOf<ConmonPop> {
 public:
  ZORV_COMPONENT(ConmonPop);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view SIMPLE_MESSAGE_KEY = "SIMPLE_MESSAGE_KEY";
  static constexpr std::string_view SIMPLE_MESSAGE_VECTOR3_KEY = "SIMPLE_MESSAGE_VECTOR3_KEY";
  static constexpr std::string_view SIMPLE_IS_LOCAL_KEY = "SIMPLE_IS_LOCAL_KEY";
  static constexpr std::string_view GENERAL_MESSAGE_KEY = "GENERAL_MESSAGE_KEY";
  static constexpr const char* kPlaceholder = "官人别急嘛，还没做完...";
  static constexpr const char* kDiffAccountName = "DiffAcount_N";

  // _Instance, thisObj: the component that started last, and its object.
  static ConmonPop* _Instance();
  static engine::GameObject* thisObj();
  static std::list<std::string>& messages();

  static void passShowSimpleMessage(engine::Component* sender, engine::Vector3 position, std::string_view message,
                                    bool isLocal);
  static int GetMessageCount() { return static_cast<int>(messages().size()); }
  static void GeneralPopCloseInPushMap();

  void GeneralPop(Notification* notification);
  void GeneralPopSimple() { GeneralPop(nullptr); }
  void ControlPopController();
  void SimplePanelShow(Notification* notification);
  void SDKDifferentCountShow();
  void GeneralNoticeShow(Notification* notification);
  void GeneralPopClose();
  void GeneralPopHaveEnsure(std::string tip, std::function<void()> callback);
  void EnsureClicle();
  void CancleClicle();
  void GeneralNoticeHide();
  void DiffAccount_Login();
  void DiffAccount_Local();
  void SimplePanelActualHide();

  std::function<void()> ensureClicle;

 protected:
  void Start() override;

 private:
  engine::GameObject* Child(int index) const;
  engine::GameObject* ConfirmDialog() const;
  engine::GameObject* DiffAccountPrompt() const;
  static engine::Label* LabelAt(engine::GameObject* parent, int index);
  void ShowFirstMessage();

  FadingMessage fade_;
};
