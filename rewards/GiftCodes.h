// ZorvCheckCDKEY: the gift-code window ("UI/CD-KEY", object "CD-KEY"). The player types a code
// and confirms; gateway command 12 asks the game server, which checks the account (the request
// shows the account secret) and the code, and answers with the rewards the code carries. They are
// shown and granted on the reward-reveal page.
//
// One request at a time: a confirm while one is pending is ignored. A confirm fetches a missing
// user id or server address at most once and then goes on by itself. Every reply entry is
// checked (a reward code of the grant's shape, a whole count from 1 to kMaxCount); a bad one is
// skipped and logged. The typed code is never logged. Codes of past holiday events are granted as
// the current holiday market's item of the same kind ("HolidayObsoleteItemCompatible").
//
// The window is built from its template, whose input field is `CDKEYNum` and whose confirm and
// close buttons call `CheckCDKey` and `HideCDKEYWindows`.
//
// Example:
//   auto* window = ZorvCheckCDKEY::Open(settingsPage->transform());
//   window->CDKEYNum->SetValue("ZORVSTART");
//   window->CheckCDKey();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class InputField;
class Transform;
}  // namespace engine

enum class ObsoleteItemType { HolidayChest = 0, HolidayRmbChest = 1, SuperItem = 2, HighItem = 3, MidItem = 4, LowItem = 5 };

// HolidayMarketNames: the names of the holiday market's data asset (`Market_Data`) that obsolete
// codes become: its normal and paid chests and its four currencies (货币1_Name .. 货币4_Name).
struct HolidayMarketNames {
  std::string NormalChestName, RmbChestName, Currency1_Name, Currency2_Name, Currency3_Name, Currency4_Name;
};

// GiftCodeNeighbours: what the window asks of the holiday market: its data asset's names.
class GiftCodeNeighbours {
 public:
  virtual ~GiftCodeNeighbours() = default;
  static GiftCodeNeighbours& Shared();
  static void Use(std::unique_ptr<GiftCodeNeighbours> neighbours);
  // MarketNames: the factory's holiday market data's chest and currency names.
  virtual HolidayMarketNames MarketNames();
};

class ZorvCheckCDKEY : public engine::ComponentOf<ZorvCheckCDKEY> {
 public:
  ZORV_COMPONENT(ZorvCheckCDKEY);
  static void DescribeFields(engine::Fields<ZorvCheckCDKEY>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/CD-KEY";
  static constexpr std::string_view kObjectName = "CD-KEY";
  static constexpr std::string_view kObsoleteTable = "HolidayObsoleteItemCompatible";
  static constexpr std::string_view kGatePath = "/Zorv/gateSv";
  static constexpr int kMaxCount = 1'000'000;

  // Open: the window built from its template under `parent`, its object named "CD-KEY"; null
  // (logged) when the template does not load.
  static ZorvCheckCDKEY* Open(engine::Transform* parent = nullptr);
  // _isUnlockEvent: the event service's answer (the events function "s011" is open and no event
  // list is downloading).
  static bool _isUnlockEvent();
  // GetTheRealUserID: the window's own user-id fetch (gateway command 2 with the client's login
  // form and reply handling); a success confirms again.
  void GetTheRealUserID();

  void CheckCDKey();
  void HideCDKEYWindows();
  void GetReward(std::string_view content);
  // CheckObsoleteReward: the code to grant; empty for a past holiday's code with no stand-in.
  std::string CheckObsoleteReward(std::string_view code);
  const std::map<std::string, std::string, std::less<>>& ObsoleteItemList();
  static ObsoleteItemType ParseObsoleteItemType(std::string_view name);
  // ReadObsoleteTable: the table's rows as obsolete code → replacement from `names`.
  static std::map<std::string, std::string, std::less<>> ReadObsoleteTable(std::string_view text,
                                                                           const HolidayMarketNames& names);
  // ReadRewards: the entries of a reply's content, up to the first empty one; bad ones skipped.
  static std::vector<ZorvReward> ReadRewards(std::string_view content);

  engine::Ref<engine::InputField> CDKEYNum;
  bool pending = false;
  // The last reply's result, for the page and tests: the rewards handed on, or the toast text.
  std::vector<ZorvReward> lastRewards;

 private:
  void Confirm();
  void Send(std::string code);
  void OnReply(const std::string& body);
  bool fetchedId_ = false;
  bool fetchedAddress_ = false;
  bool obsoleteRead_ = false;
  std::map<std::string, std::string, std::less<>> _ObsoleteItemList;
};
