/*
 * Turns the engine's life cycle and widget messages into a fixed set of Call4 hooks for views.
 * OnEnable, Start and OnReady all pass through InitOnce, so Call4Init runs once and ahead of
 * Call4Show and Call4Start, whichever message comes first. DoShow and DoHide record the visible
 * state and switch the game object, and presses and clicks reach their hooks only while Frozen()
 * is false. The remaining methods are shortcuts for parenting, lookup, placement and coloured
 * trace lines, which print only when isCanPrint is set.
 */
#include "ui/views/ImplViewBase.h"

#include <string>

#include "core/utility/ExPub4SceneObject.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetMessages.h"

namespace {
// One flag for every view, as the battle interface and the fever dialog share it.
bool freeze4Click = false;

std::string_view TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void ImplViewBase::DescribeFields(engine::Fields<ImplViewBase>& fields) {
  // The first three entries bind members directly, while nmGobj goes through its setter.
  fields.Add("isCanPrint", &ImplViewBase::isCanPrint)
      .Add("isCanFreeze", &ImplViewBase::isCanFreeze)
      .Add("isPause", &ImplViewBase::isPause)
      .Add("nmGobj", &ImplViewBase::SetNmGobj);
}

void ImplViewBase::Messages(engine::MessageTable& table) {
  table.Add<&ImplViewBase::OnPress>(engine::WidgetMessages::OnPress);
  table.Add<&ImplViewBase::OnClick>(engine::WidgetMessages::OnClick);
}

bool ImplViewBase::isFreeze4Click() { return freeze4Click; }
// Changes the flag for all views at once, so whoever sets it to true also holds up the others that
// heed it until it is set back to false.
void ImplViewBase::SetIsFreeze4Click(bool freeze) { freeze4Click = freeze; }

// ---- life cycle ---------------------------------------------------------------------------------

void ImplViewBase::Awake() { Trace("ImplViewBase , Awake"); }

void ImplViewBase::InitOnce() {
  if (isInit_) return;
  // Set before DoInit runs, so a life cycle message that arrives during initialisation finds the
  // work marked as done and does not start it again.
  isInit_ = true;
  DoInit();
}

void ImplViewBase::OnEnable() {
  // Initialises first, so Call4Show can use what Call4Init prepared even on the very first
  // activation.
  InitOnce();
  Call4Show();
}

void ImplViewBase::Start() {
  InitOnce();
  Call4Start();
}

void ImplViewBase::OnDisable() { Call4Hide(); }

void ImplViewBase::OnDestroy() { Call4Destroy(); }

void ImplViewBase::OnReady() { InitOnce(); }

void ImplViewBase::DoInit() {
  Trace("ImplViewBase , DoInit");
  Call4Init();
}

void ImplViewBase::DoShow() {
  Trace("ImplViewBase , DoShow");
  // Recorded before the object is switched on, so a hook that runs during activation already sees
  // the view as visible. DoHide keeps the same order with false.
  isVisibled_ = true;
  gameObject()->SetActive(true);
}

void ImplViewBase::DoHide() {
  Trace("ImplViewBase , DoHide");
  isVisibled_ = false;
  gameObject()->SetActive(false);
}

void ImplViewBase::DoDestroy() {
  Trace("ImplViewBase , DoDestroy");
  // Destroys the whole game object, with its other components and children, not just this view.
  engine::Object::Destroy(gameObject());
}

void ImplViewBase::Call4Init() { Trace("ImplViewBase , Call4Init"); }
void ImplViewBase::Call4Start() { Trace("ImplViewBase , Call4Start"); }
void ImplViewBase::Call4Show() { Trace("ImplViewBase , Call4Show"); }

void ImplViewBase::Call4Hide() {
  Trace("ImplViewBase , Call4Hide");
  // OnDisable leads here, so a view switched off in any way, not only through DoHide, stops its
  // routines. Work that should go on after the next showing has to be started again, for instance
  // from Call4Show.
  StopAllRoutines();
}

void ImplViewBase::Call4Destroy() { Trace("ImplViewBase , Call4Destroy"); }

void ImplViewBase::Call4OnPress(bool isDown) {
  // The flag is tested before the text is built, so a press costs no string work while printing is
  // off.
  if (isCanPrint) Trace(std::string("ImplViewBase , Call4OnPress,isDown = ").append(TrueFalse(isDown)));
}

void ImplViewBase::Call4OnClick() {
  if (!isCanPrint) return;
  Trace(std::string("ImplViewBase , Call4OnClick,isFree = ")
            .append(TrueFalse(isFreeze4Click()))
            .append(",isCan = ")
            .append(TrueFalse(isCanFreeze)));
}

void ImplViewBase::OnPress(bool isDown) {
  // Press and release both pass this test, so a release that arrives while the view is frozen is
  // dropped too; code that waits for isDown to become false must allow for that.
  if (!Frozen()) Call4OnPress(isDown);
}

void ImplViewBase::OnClick() {
  if (!Frozen()) Call4OnClick();
}

// ---- placement and lookup -----------------------------------------------------------------------

void ImplViewBase::SetParent(engine::Transform* parent, bool isLocal) {
  ExPub4SceneObject::parentTrsf(transform(), parent, isLocal);
}

void ImplViewBase::SetParent(engine::GameObject* parent, bool isLocal) {
  ExPub4SceneObject::parentTrsf(gameObject(), parent, isLocal);
}

void ImplViewBase::AddChild(engine::Transform* child, bool isLocal) {
  // parentTrsf takes the child first and the parent second, so the view is the first argument in
  // SetParent and the second here.
  ExPub4SceneObject::parentTrsf(child, transform(), isLocal);
}

void ImplViewBase::AddChild(engine::GameObject* child, bool isLocal) {
  ExPub4SceneObject::parentTrsf(child, gameObject(), isLocal);
}

engine::Transform* ImplViewBase::Find(std::string_view path) const { return transform()->Find(path); }

engine::GameObject* ImplViewBase::FindGobj(std::string_view path) const {
  engine::Transform* found = Find(path);
  // Passes a failed lookup on as null instead of asking a null transform for its object.
  return found != nullptr ? found->gameObject() : nullptr;
}

engine::GameObject* ImplViewBase::FindOrReport(std::string_view path) const {
  engine::GameObject* found = FindGobj(path);
  // The warning does not replace the caller's own check: null is still returned when nothing lies
  // at the path.
  if (found == nullptr) {
    engine::Log::Warning(name() + ": no child at \"" + std::string(path) + "\" to find a component on", this);
  }
  return found;
}

void ImplViewBase::SetPos(engine::Vector3 pos, bool isLocal) {
  if (isLocal) {
    transform()->SetLocalPosition(pos);
  } else {
    transform()->SetPosition(pos);
  }
}

void ImplViewBase::SetScale(float scale) { SetScale(engine::Vector3{scale, scale, scale}); }

// Both overloads write the local scale, so GetScale(true) reads the same value back, while
// GetScale(false) reads lossyScale.
void ImplViewBase::SetScale(engine::Vector3 scale) { transform()->SetLocalScale(scale); }

engine::Vector3 ImplViewBase::GetScale(bool isLocal) const {
  return isLocal ? transform()->localScale() : transform()->lossyScale();
}

void ImplViewBase::setBoxCollider(engine::BoxCollider* collider, engine::Vector3 center, engine::Vector3 size) {
  ExPub4SceneObject::setBoxCollider(collider, center, size);
}

const std::string& ImplViewBase::nmGobj() {
  // The name is read once and kept, so renaming the object later does not change the result. The
  // returned reference points into this view and must not outlive it.
  if (nmGobj_.empty()) nmGobj_ = gameObject()->name();
  return nmGobj_;
}

void ImplViewBase::printSelf(std::string_view value) const {
  if (!isCanPrint) return;
  std::string line = "<color=red>";
  // Takes the object's current name, not the kept nmGobj_, so a log line follows a rename. The
  // name is printed in red, the colon in green and the value in blue; an empty value is replaced
  // by a fixed text so the line is never blank after the colon.
  line.append(gameObject()->name())
      .append("</color><color=green>:</color><color=blue>")
      .append(value.empty() ? std::string_view("pars obj is null") : value)
      .append("</color>");
  engine::Log::Info(line, this);
}

void ImplViewBase::Trace(std::string_view what) const {
  if (isCanPrint) printSelf(what);
}
