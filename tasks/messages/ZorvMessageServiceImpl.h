// ZorvMessageServiceImpl: the game's message service (core/services/ZorvMessageService.h), one
// component on the persistent object "Default ZorvMessageService". The list lives in the device's
// settings store ("K_M_SAVE", a JSON array, never in the cloud copy of the save); the per-type
// flags "KM_IR_N_" + type (read) and "KM_IG_N_" + type (rewards taken), the download flag "K_M_ID"
// and the pop-up flag "K_M_IP" live in the save store.
//
// Example:
//   ZorvMessageServiceImpl* messages = ZorvMessageServiceImpl::SharedZorvMessageService();
//   messages->ResetAllMsg(R"({"index":1,"msg0":{"id":7,"show_time":"12/30/2026 08:00:00",...}})");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvMessageService.h"
#include "engine/scene/Behaviour.h"

class ZorvMessageServiceImpl : public engine::ComponentOf<ZorvMessageServiceImpl>, public ZorvMessageService {
 public:
  static constexpr std::string_view kObjectName = "Default ZorvMessageService";
  static constexpr std::string_view kMessageServlet = "/Zorv/servlet/GetAllMsgInfoServlet";
  // kMaxIndex: the most messages a reply may announce.
  static constexpr int kMaxIndex = 1000;

  // SharedZorvMessageService: the one service, made with its object on first use (reading the list).
  static ZorvMessageServiceImpl* SharedZorvMessageService();

  void InitMessageData() override;
  const std::vector<MsgInfo>& LoadAllMessage() override { return msgInfoSave; }
  std::optional<MsgInfo> LoadMessageById(int msgId) override;
  bool GetZorvMessageIsRead(int msg_type) override;
  void SetZorvMessageIsRead(int msg_type) override;
  bool GetZorvRewardMessageIsGetAll(int msg_type) override;
  void SetZorvRewardMessageIsGetAll(int msg_type, bool flush = true) override;
  bool GetZorvMessageIsDownload() override;
  void SetZorvMessageIsDownload(bool value) override;
  void GetAllMsgInfoList(bool IsNeedPost) override;
  void GetAllMsgInfoListCallBack(const std::string& text, bool ok);
  void ResetAllMsg(const std::string& json) override;
  void SetZorvMessageIsPostPrompt(bool post) override;
  bool GetZorvMessageIsPostPrompt() override;
  bool HasUnreadMessage() override;
  void SaveUserFeedBack(std::string content, std::function<void(bool)> done) override;

  // ReadMsgInfoSave: the stored list (an unreadable entry ends the reading, keeping those before);
  // SaveMsgInfo: sorts `list` newest first and stores it; CheckMsgInfoList: the messages addressed
  // to everybody or to this player.
  std::vector<MsgInfo> ReadMsgInfoSave();
  static void SaveMsgInfo(std::vector<MsgInfo>& list);
  std::vector<MsgInfo> CheckMsgInfoList(const std::vector<MsgInfo>& list);

 private:
  std::vector<MsgInfo> msgInfoSave;
};
