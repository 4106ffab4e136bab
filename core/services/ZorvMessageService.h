// ZorvMessageService: the server's messages to the player (notices with a title, a text and often
// rewards, addressed to everybody or to listed user ids): the list kept on the device, newest
// first, the per-type read and reward flags, the home screen's pop-up and download flags, the list
// request and the feedback request. The game's service is ZorvMessageServiceImpl
// (tasks/messages/), handed out by ZorvServiceFactory::GetZorvMessageService.
//
// Example:
//   ZorvMessageService* messages = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
//   for (const MsgInfo& message : messages->LoadAllMessage()) Show(message.title, messages->GetZorvMessageIsRead(message.msg_type));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

// MsgInfo: one message as the server writes it. user_id is "0" for everybody, else the addressed
// user ids joined by ","; msg_type keys the read and reward flags, shared by every message of it.
struct MsgInfo {
  static constexpr std::string_view kMoneyCoin = "moneycoin";

  int id = 0;
  std::string show_time;
  std::string close_time;
  // prompt_type: 0 pops the message up on the home screen after loading.
  int prompt_type = 0;
  std::string title;
  std::string msg_text;
  int msg_type = 0;
  std::string user_id;

  // rewards: "code,count;..."; setting a text that is not empty replaces the parsed list (pieces
  // without a code and a whole count are skipped); an empty text leaves it. "moneycoin" is an
  // amount added to the real-money top-up total, never a reward to grant.
  const std::string& rewards() const { return rewards_; }
  void set_rewards(std::string text);
  const std::vector<ZorvReward>& listRwds() const { return listRwds_; }

 private:
  std::string rewards_;
  std::vector<ZorvReward> listRwds_;
};

// MsgInfoTimeComparer: later show_time first; a time that does not parse comes after every dated one.
struct MsgInfoTimeComparer {
  bool operator()(const MsgInfo& x, const MsgInfo& y) const;
};

class ZorvMessageService {
 public:
  virtual ~ZorvMessageService() = default;

  // InitMessageData: the list read again from the device (the home scene is ready).
  virtual void InitMessageData() = 0;
  // LoadAllMessage: the list, newest first; LoadMessageById: the first message of that id.
  virtual const std::vector<MsgInfo>& LoadAllMessage() = 0;
  virtual std::optional<MsgInfo> LoadMessageById(int msgId) = 0;
  // The flags of a message type (absent ones are stored false at the first ask).
  virtual bool GetZorvMessageIsRead(int msg_type) = 0;
  virtual void SetZorvMessageIsRead(int msg_type) = 0;
  virtual bool GetZorvRewardMessageIsGetAll(int msg_type) = 0;
  // SetZorvRewardMessageIsGetAll: written, and flushed only when `flush`.
  virtual void SetZorvRewardMessageIsGetAll(int msg_type, bool flush = true) = 0;
  // The download flag: messages are being popped up on the home screen.
  virtual bool GetZorvMessageIsDownload() = 0;
  virtual void SetZorvMessageIsDownload(bool value) = 0;
  // GetAllMsgInfoList: requests the list from the server; a good reply replaces it.
  virtual void GetAllMsgInfoList(bool IsNeedPost) = 0;
  // ResetAllMsg: replaces the list from a reply's JSON text ("index" and "msg" + i).
  virtual void ResetAllMsg(const std::string& json) = 0;
  virtual void SetZorvMessageIsPostPrompt(bool post) = 0;
  virtual bool GetZorvMessageIsPostPrompt() = 0;
  // HasUnreadMessage: some message of the list is not read.
  virtual bool HasUnreadMessage() = 0;
  // SaveUserFeedBack: posts the player's feedback (trimmed); `done` gets whether it was sent and
  // answered. Blank feedback is refused at once.
  virtual void SaveUserFeedBack(std::string content, std::function<void(bool)> done) = 0;

  // GetRealRewardList: the rewards to grant (all but "moneycoin"); GetUseMoneyCount: a reward's
  // top-up amount ("moneycoin"), else 0.
  static std::vector<ZorvReward> GetRealRewardList(const std::vector<ZorvReward>& rewards);
  static int GetUseMoneyCount(const ZorvReward& reward) { return reward.rewardType == MsgInfo::kMoneyCoin ? reward.rewardCount : 0; }
};
