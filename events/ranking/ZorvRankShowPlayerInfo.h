// ZorvRankShowPlayerInfo: the page of one ranked player in detail: name, icon, gender, level,
// score multiplier, farthest travel, best score, weapon level and quality frame. It opens from a
// home ranking row, an event ranking row or the player's own share button; another player's
// data comes from the profile text every ranked record carries ("exts"), the player's own from
// the same text the game writes for its uploads. OtherPlayerInfoDetail is the page's record.
// Each opening dresses a pooled role model of the viewer's own character in the shown player's
// skin, face, outfit parts, hair and weapon, and offers the share panel; closing destroys it.
//
// Reading another player's profile never crashes or picks a path: every item is read inside one
// guarded read (a level or a best score that is not a whole number fails it, with a
// "showrankerror" line); a hair item under five characters, or a weapon, part, hair or skin the
// tables lack, falls back to the viewer's own for that slot, with a warning. Names are decoded
// from Base64 when they are and reach the labels without markup.
//
// Example:
//   if (auto detail = ZorvRankShowPlayerInfo::GetPlayerInfoList(row.exts)) Show(detail->PlayerZorvGender);
//   ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance()->ShowPlayerInfoPage(row, /*_isSelf=*/false);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "events/ranking/RankingRules.h"

struct EventResult;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class TextureWidget;
}  // namespace engine
class ZorvShareContral;

struct OtherPlayerInfoDetail {
  std::string WeaponID;
  int WeaponATK = 0;
  std::string HairID;
  std::string SkinID;
  std::string EquipmenPart0, EquipmenPart1, EquipmenPart2, EquipmenPart3;
  std::string PlayerLevel;
  std::string PlayerMultiplier;
  std::string PlayerTRAVAL;
  std::string PlayerHighScore;
  std::string PlayerName;
  std::string PlayerHeadSprName;
  std::string PlayerCureEyeTexcure, PlayerCureMouthTexcure;
  bool WeaponISHuanHua = false;
  ZorvGender PlayerZorvGender = ZorvGender::UNKNOW;
};

class ZorvRankShowPlayerInfo : public engine::ComponentOf<ZorvRankShowPlayerInfo> {
 public:
  ZORV_COMPONENT(ZorvRankShowPlayerInfo);
  static void DescribeFields(engine::Fields<ZorvRankShowPlayerInfo>& fields);
  static void Messages(engine::MessageTable& table);

  // Instance: the latest page still standing (the home ranking's while it is open, else the event ranking's).
  static ZorvRankShowPlayerInfo* ZorvRankShowPlayerInfoInstance();
  // GetPlayerInfoList: another player's profile, checked against the tables (see above); none
  // when it cannot be read.
  static std::optional<OtherPlayerInfoDetail> GetPlayerInfoList(std::string_view _exts);
  // GetSelfInfo: the player's own record; none when it cannot be made.
  static std::optional<OtherPlayerInfoDetail> GetSelfInfo();
  // WeaponQualityFrame: the quality frame's sprite (the transformed frame first).
  static std::string WeaponQualityFrame(int quality, bool transformed);

  void ShowPlayerInfoPage(const ZORVRankItemInfo& info, bool _isSelf);
  void ShowPlayerInfoPage(const EventResult& Player, bool _isSelf);
  void ShowSelfPage();
  void RefreshInfoDetail(const OtherPlayerInfoDetail& detail, int where);
  void ClosePlayerInfoPage();
  void CloseEventRankPage();
  void CloseHomeRankPage();
  void SetRankPlayerInfoReturnBtn() {}
  // ChangeQRcode: the QR code widget shows the game's QR picture.
  void ChangeQRcode();
  // SetRoleModel: the shown player's role model under modelContainer, dressed from `detail`.
  void SetRoleModel(const OtherPlayerInfoDetail& detail);
  static constexpr std::string_view kQRCodePicture = "ErWeiMa/QR-CODE-CN";

  engine::Ref<engine::GameObject> modelContainer;
  engine::Ref<engine::Label> labplayerlevel, labHighScore, labMultiplier, labTRAVAL, LabPlayername, labAttack;
  engine::Ref<engine::AtlasSprite> PlaerHead, SprPlayerZorvGender, SprAttackPinzhi;
  engine::Ref<engine::TextureWidget> QRCODE;
  engine::Ref<ZorvShareContral> curZorvShareContral;
  engine::Ref<engine::GameObject> roleModel;
  int WherePop = 1;
  float buttonsStartY = -1035;

 protected:
  void Awake() override;

 private:
  void Open(const std::optional<OtherPlayerInfoDetail>& detail, int where);
  void ShowChildren(bool show);
  void RestUiModleContro();
};

// ProfileRead: the profile text's items as they stand, without the tables' checks (the
// player's own text, and what GetPlayerInfoList then checks); none for a missing item or a
// level or score that is not a whole number.
std::optional<OtherPlayerInfoDetail> ProfileRead(std::string_view exts);
