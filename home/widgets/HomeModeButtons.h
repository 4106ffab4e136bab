// The choose-game page's three mode buttons and two small home widgets:
// - HomePageEventButton: the live events, unlocked by the function "s011"; its new and reward
//   badges follow the event service at every show.
// - HomePageGoldCity, HomePageQianChong: the gold-city and dark challenge modes, drawn locked or
//   unlocked by the mode statistics; a click opens the mode page or answers with a lock popup.
// - HomePageRimeShopButton: greys a shop button below character level 2.
// - HomePageLeftPanel: shows the left panel once the function "s008" is open.
// The choose-game page calls the mode buttons' life cycle; their clicks are bound in its template.
//
// Example:
//   gold->Call4Show();           // drawn by the mode statistics
//   gold->HomeToGoldCity();      // the gold-city page, or the lock popup
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Animation;
class AtlasSprite;
class GameObject;
class Label;
class MessageTable;
}  // namespace engine
class HomeUIJump;

// ModeLook: one drawing of a mode button.
struct ModeLook {
  engine::Color32 go, icon, title, line, backdrop;
  int fontSize = 40;
};

class HomePageEventButton : public engine::ComponentOf<HomePageEventButton, ViewBase> {
 public:
  ZORV_COMPONENT(HomePageEventButton);
  static void DescribeFields(engine::Fields<HomePageEventButton>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> wrapEventButton, gobjEventButton, gobjTipNewParent, gobjTipNew, gobjTipReward,
      ParticalXingXing, ParticalDianDian, ChooseGame, shine, Guide;
  engine::Ref<engine::AtlasSprite> sprBtnIcon, sprLine, sprbg;
  engine::Ref<engine::Label> labBtn, labgo, labunlcok;
  engine::Ref<HomeUIJump> CurHomeUIJump;

  void Call4Init() override;
  void Call4Show() override;
  void CheckButton();
  void DownloadEventInfoListComplete();
  void HomeToEvent();
  void ShowGuideAndShine();
  static bool Unlocked();
  static int UnlockLevel();
  // LockText: "[00F4FFFF] Lv.[FFE163FF]" + level + "[808080FF]  |  [FFFFFFFF]" + unlock, reversed
  // in Arabic.
  static std::string LockText(int level, std::string_view unlock, bool arabic);

 private:
  void Bind();
  void RefreshBadges(bool unlocked);
  bool registered_ = false;
};

// The two challenge-mode buttons share their look, click and page opening.
class HomePageModeButton {
 public:
  engine::Ref<engine::AtlasSprite> SprBG, Sprline, Spricon;
  engine::Ref<engine::Label> LabGO, LabTittle, LabUnlock;
  engine::Ref<engine::GameObject> ChooseGame, Root, shine, Guide;

 protected:
  void Draw(bool unlocked, const ModeLook& look, const std::string& lockText);
  // OpenPage: hides the home and its models and builds the mode page under Root.
  engine::GameObject* OpenPage(engine::Component* sender, std::string_view page, std::string_view name, bool goldCity,
                               int level);
};

class HomePageGoldCity : public engine::ComponentOf<HomePageGoldCity, ViewBase>, public HomePageModeButton {
 public:
  ZORV_COMPONENT(HomePageGoldCity);
  static void DescribeFields(engine::Fields<HomePageGoldCity>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::Animation> Cat;

  void Call4Init() override;
  void Call4Show() override;
  void ChangeColor();
  void HomeToGoldCity();
  void StartGoldCityMode();
  void ShowGuideAndShine();
  static bool Unlocked();
  static std::string LabelLockText(int distance, std::string_view travel, std::string_view unlock, bool arabic);
  static std::string PopupLockText(int distance, std::string_view travel, std::string_view unlock, bool arabic);
};

class HomePageQianChong : public engine::ComponentOf<HomePageQianChong, ViewBase>, public HomePageModeButton {
 public:
  ZORV_COMPONENT(HomePageQianChong);
  static void DescribeFields(engine::Fields<HomePageQianChong>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> Eyes, heizi;

  void Call4Init() override;
  void Call4Show() override;
  void ChangeColor();
  void HomeToQianChong();
  void StartGuanQiaMode();
  void ShowGuideAndShine();
  static std::string PopupLockText(int attack, std::string_view maxAtk, std::string_view unlock, bool arabic);
};

class HomePageRimeShopButton : public engine::ComponentOf<HomePageRimeShopButton> {
 public:
  ZORV_COMPONENT(HomePageRimeShopButton);
  static void DescribeFields(engine::Fields<HomePageRimeShopButton>& fields);

  engine::Ref<engine::AtlasSprite> rimeShopIcon, rimeSeparator;
  engine::Ref<engine::Label> rimeShopLabel;

  void Start() override;
  void OnEnable() override;
  void CheckButton();

 private:
  void Bind();
};

class HomePageLeftPanel : public engine::ComponentOf<HomePageLeftPanel> {
 public:
  ZORV_COMPONENT(HomePageLeftPanel);
  static void DescribeFields(engine::Fields<HomePageLeftPanel>& fields);
  void Start() override;
};
