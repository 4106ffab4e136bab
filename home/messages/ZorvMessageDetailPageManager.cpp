/*
 * Fills the message detail page from one message and sizes the scroll range of the message list.
 * ShowDetailPanel is the full path: it reads from the message service whether the rewards were
 * taken, writes the texts, lays out the reward rows, then places the button holder and picks the
 * button to show. The taken state travels in `_isgot`, which both the reward rows and the button
 * choice read, so it has to be set first. Reward rows are loaded on demand into `rewardRows` and
 * reused from message to message.
 */
#include "home/messages/ZorvMessageDetailPageManager.h"

#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMessageService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextLayout.h"
#include "home/messages/ZorvMessageBox.h"
#include "ui/UiPages.h"

namespace {

// Gives null both for an unset reference and for an index past the last child, so a holder with
// fewer children yields no button. A negative index is not caught; the callers here pass 0 and 1.
engine::GameObject* MessageDetailChild(const engine::Ref<engine::GameObject>& object, int index) {
  if (!object || index >= object->transform()->childCount()) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

// SetLocalY: `transform` to local height `y`, its x and z kept.
void SetLocalY(engine::Transform* transform, float y) {
  // SetMessageDetialPos passes the parent of a label's transform, which can be null for an object
  // at the top of the tree.
  if (transform == nullptr) return;
  const engine::Vector3 at = transform->localPosition();
  transform->SetLocalPosition({at.x, y, at.z});
}

ZorvMessageService* Service() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService(); }

}  // namespace

void ZorvMessageDetailPageManager::DescribeFields(engine::Fields<ZorvMessageDetailPageManager>& fields) {
  using C = ZorvMessageDetailPageManager;
  // `rewardRows` and `_isgot` are not listed because they are filled while the page runs.
  fields.Add("lab_title", &C::lab_title)
      .Add("lab_timeinfo", &C::lab_timeinfo)
      .Add("lab_detailContentText", &C::lab_detailContentText)
      .Add("obj_rewardContent", &C::obj_rewardContent)
      .Add("obj_MessageDetial", &C::obj_MessageDetial)
      .Add("obj_rewardList", &C::obj_rewardList)
      .Add("obj_GetAll", &C::obj_GetAll)
      .Add("Spr_DetailBigBG1", &C::Spr_DetailBigBG1)
      .Add("hidepanel", &C::hidepanel)
      .Add("limit3PosY", &C::limit3PosY)
      .Add("limit6PosY", &C::limit6PosY)
      .Add("jianjuX", &C::jianjuX)
      .Add("infojianjuY", &C::infojianjuY)
      .Add("ButtonToBG1DownjianjuY", &C::ButtonToBG1DownjianjuY);
}

// Switches on the holders that the rest of the class does not switch itself: SetGetAllButton
// toggles only the children of `obj_GetAll`, so the holder has to be active already.
void ZorvMessageDetailPageManager::Awake() {
  engine::SetActiveIfPresent(obj_MessageDetial.Get(), true);
  engine::SetActiveIfPresent(obj_GetAll.Get(), true);
  if (Spr_DetailBigBG1 && Spr_DetailBigBG1->transform()->parent() != nullptr) {
    Spr_DetailBigBG1->transform()->parent()->gameObject()->SetActive(true);
  }
}

engine::GameObject* ZorvMessageDetailPageManager::GetAllButton() const { return MessageDetailChild(obj_GetAll, 0); }
engine::GameObject* ZorvMessageDetailPageManager::ComfirmButton() const { return MessageDetailChild(obj_GetAll, 1); }

void ZorvMessageDetailPageManager::ShowDetailPanel(const MsgInfo& message) {
  // Must come before ShowMessageDetial and SetGetAllButton, which read `_isgot`. Calling either
  // one directly works with the flag left by the last message shown here.
  _isgot = Service()->GetZorvRewardMessageIsGetAll(message.msg_type);
  if (hidepanel) hidepanel->gameObject()->SetActive(true);
  ShowMessageDetial(message);
  // The buttons keep their distance from the backdrop's lower edge, whatever its height.
  const int backdrop = Spr_DetailBigBG1 ? Spr_DetailBigBG1->height() : 0;
  // The height is halved in integers: a backdrop 601 high gives 300, so with the default 50 the
  // holder goes to y -250.
  if (obj_GetAll) SetLocalY(obj_GetAll->transform(), ButtonToBG1DownjianjuY - static_cast<float>(backdrop / 2));
  SetGetAllButton(message);
  // Messages with any other prompt_type leave the service's flag as it stands.
  if (message.prompt_type == 0) Service()->SetZorvMessageIsPostPrompt(false);
}

// The text goes in before SetMessageDetialPos runs, because the position of the rewards region is
// worked out from the height of the filled text label.
void ZorvMessageDetailPageManager::ShowMessageDetial(const MsgInfo& message) {
  if (lab_title) {
    lab_title->SetText(engine::TextLayout::StripMarkup(message.title));
    lab_title->gameObject()->SetName(std::to_string(message.id));
  }
  if (lab_detailContentText) lab_detailContentText->SetText(ZorvMessageBoxUIManager::RowText(message.msg_text));
  if (lab_timeinfo) lab_timeinfo->SetText(ZorvMessageBoxUIManager::TimeText(message.show_time));
  showReward(ZorvMessageService::GetRealRewardList(message.listRwds()));
  if (hidepanel) hidepanel->gameObject()->SetActive(true);
  SetMessageDetialPos();
}

void ZorvMessageDetailPageManager::SetGetAllButton(const MsgInfo& message) {
  // Exactly one of the two buttons is wanted: unclaimed rewards show get-all, while a message
  // without rewards or with rewards already taken shows confirm. This looks at the message's own
  // list, not at the one GetRealRewardList returns for the rows.
  const bool canTake = !message.listRwds().empty() && !_isgot;
  // The box answers "ComfirmReadMessage" and "GetAllMessageReward_Fanhui"; the page has no step of
  // its own for them, so it does not observe them.
  engine::SetActiveIfPresent(GetAllButton(), canTake);
  engine::SetActiveIfPresent(ComfirmButton(), !canTake);
}

// Grows the pool to the number of rewards and never shrinks it: with 3 rows held and 5 rewards,
// two more are loaded. An empty list loads and refreshes nothing and only hides the region.
void ZorvMessageDetailPageManager::showReward(const std::vector<ZorvReward>& rewards) {
  if (!rewards.empty()) {
    engine::Transform* parent = obj_rewardList ? obj_rewardList->transform() : transform();
    while (rewardRows.size() < rewards.size()) {
      engine::GameObject* object = UiPages::Load(kRewardTemplate, parent);
      ZorvMessageRewardItem* item = object != nullptr ? object->GetComponent<ZorvMessageRewardItem>() : nullptr;
      if (item == nullptr) {
        engine::Log::Error("ZorvMessageDetailPageManager: the reward row \"UI/MessageReward\" did not load");
        // Without leaving the loop here it would not end, since the pool did not grow. The rows
        // loaded so far are still filled below.
        break;
      }
      // Scale and rotation are set once at loading; the position is set again on each refresh.
      object->transform()->SetLocalScale({1, 1, 1});
      object->transform()->SetLocalEulerAngles({0, 0, 0});
      rewardRows.emplace_back(item);
    }
    RfreshRewardList(rewards, _isgot);
  }
  engine::SetActiveIfPresent(obj_rewardContent.Get(), !rewards.empty());
}

// All rows are hidden first, so that rows left from a message with more rewards do not stay
// visible.
void ZorvMessageDetailPageManager::RfreshRewardList(const std::vector<ZorvReward>& rewards, bool got) {
  for (const auto& row : rewardRows) {
    if (row) row->gameObject()->SetActive(false);
  }
  // Both sizes bound the loop, because a failed load can leave fewer rows than rewards.
  for (std::size_t k = 0; k < rewards.size() && k < rewardRows.size(); ++k) {
    if (!rewardRows[k]) continue;
    ZorvMessageRewardItem& row = *rewardRows[k];
    row.SetRewardCountLab(std::to_string(rewards[k].rewardCount));
    row.SetRewardIconSprite(rewards[k].rewardType);
    row.SetGotZhuangtai(got);
    // Indexes 0 to 3 fill the upper line and those from 4 on the lower one. With the defaults,
    // index 5 is column 1 of the lower line: x = 91 * 1 - 176 = -85, y = -80.
    const bool firstRow = k < 4;
    const float column = static_cast<float>(firstRow ? k : k - 4);
    row.transform()->SetLocalPosition({jianjuX * column + kRewardLeftX, firstRow ? limit3PosY : limit6PosY, 0});
    row.gameObject()->SetActive(true);
  }
}

// Moves the parents of the time and text labels, not the labels themselves. Without a text label
// the rewards region keeps its place, as there is no height to measure from.
void ZorvMessageDetailPageManager::SetMessageDetialPos() {
  if (lab_timeinfo) SetLocalY(lab_timeinfo->transform()->parent(), kTimeRowY);
  if (!lab_detailContentText) return;
  SetLocalY(lab_detailContentText->transform()->parent(), kTextRowY);
  if (obj_rewardContent) {
    // With the default gap of 60, a text 100 high puts the region at 251 - 60 - 100 = 91.
    SetLocalY(obj_rewardContent->transform(), kTextRowY - infojianjuY - static_cast<float>(lab_detailContentText->height()));
  }
}

// The reward rows show icons and hold no models of their own, so closing the page returns
// nothing to the pool; the rows stay for the next message.
void ZorvMessageDetailPageManager::CleanRewardObj() {}

// ---- MessageListWrapContent ---------------------------------------------------------------

void MessageListWrapContent::DescribeFields(engine::Fields<MessageListWrapContent>& fields) {
  fields.Inherit<engine::WrapContentList>();
}

// Looks for the message box on this object first and then on each ancestor in turn, and stops at
// the nearest one. A reference that is already set skips the search; if none is found it stays
// empty.
void MessageListWrapContent::Start() {
  const engine::Transform* up = transform();
  while (up != nullptr && !zorvMessageBoxUIManager) {
    zorvMessageBoxUIManager = up->gameObject()->GetComponent<ZorvMessageBoxUIManager>();
    up = up->parent();
  }
  // Set before the base Start so that the callback is in place when the list starts up.
  onInitializeItem = [this](engine::GameObject* item, int wrapIndex, int realIndex) { OnRefreshItem(item, wrapIndex, realIndex); };
  engine::WrapContentList::Start();
}

// Five rows give the range -4 to 0 and an enabled list; one row or none gives 0 to 0 and a
// disabled one.
void MessageListWrapContent::SetRowCount(int count) {
  // With as many rows as messages and the range exactly theirs, no row ever wraps: the list only
  // keeps the scroll view within the rows, which the box places itself.
  minIndex = count > 1 ? 1 - count : 0;
  maxIndex = 0;
  SetEnabled(count > 1);
}
