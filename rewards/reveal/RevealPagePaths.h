// RevealPagePaths: the names of the reveal page's parts in its template "UI/ChestPlayingController"
// and of its stepwise routines, shared by the page's source files.
#pragma once

#include <string_view>

class ZorvAudioService;
class ZorvRewardService;
class ZorvServiceFactory;
namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace RevealPagePaths {

inline constexpr std::string_view kChestHolder = "chestHolder";
inline constexpr std::string_view kChestInfo = "chestInfo";
inline constexpr std::string_view kOpenButton = "OpenButton";
inline constexpr std::string_view kOpenLabel = "OpenButton/Label";
inline constexpr std::string_view kHolder = "resultModel";
inline constexpr std::string_view kResultInfo = "resultInfo";
inline constexpr std::string_view kInner = "resultInfo/resultInfoContral";
inline constexpr std::string_view kGoodsName = "resultInfo/resultInfoContral/goodsName";
inline constexpr std::string_view kCollectible = "resultInfo/resultInfoContral/canEquipmentItem";
inline constexpr std::string_view kWeaponPart = "resultInfo/resultInfoContral/canEquipmentItem/weapon";
inline constexpr std::string_view kSecondPart = "resultInfo/resultInfoContral/canEquipmentItem/second";
inline constexpr std::string_view kScore = "resultInfo/resultInfoContral/canEquipmentItem/weapon/score";
inline constexpr std::string_view kLevel = "resultInfo/resultInfoContral/canEquipmentItem/weapon/level";
inline constexpr std::string_view kQuality = "resultInfo/resultInfoContral/canEquipmentItem/weapon/quality";
inline constexpr std::string_view kPlain = "resultInfo/resultInfoContral/normalItem";
inline constexpr std::string_view kAmount = "resultInfo/resultInfoContral/normalItem/amount";
inline constexpr std::string_view kTrialNote = "resultInfo/resultInfoContral/normalItem/trial";
inline constexpr std::string_view kDescription = "resultInfo/resultInfoContral/normalItem/des";
inline constexpr std::string_view kOpenEffect = "kaixiangtexiao";
inline constexpr std::string_view kChangeEffect = "bianchengzuanshi";
inline constexpr std::string_view kBlocker = "hidePanel";
inline constexpr std::string_view kBackground = "Background";
inline constexpr std::string_view kParticles = "Background/particles";
inline constexpr std::string_view kReason = "jiesuoyuanyin";
inline constexpr std::string_view kReasonIcon = "jiesuoyuanyin/icon";
inline constexpr std::string_view kReasonValue = "jiesuoyuanyin/value";
inline constexpr std::string_view kReasonText = "jiesuoyuanyin/text";
inline constexpr std::string_view kQueueCount = "JiShuLab";
inline constexpr std::string_view kUnlockCount = "UnlockJiShuLab";
inline constexpr std::string_view kChestCount = "ChestCountLab";

// kOpenUnlockClick: the open button's click name while the lock is shown.
inline constexpr std::string_view kOpenUnlockClick = "OpenUnlock";
inline constexpr const char* kDelayOpen = "DelayOpenTreasureChest";
inline constexpr const char* kMusicRestore = "DelayResetBgmVolum";
inline constexpr const char* kBoxDown = "ChestBoxStartDown";
inline constexpr const char* kNoBoxDown = "WithOutChestBoxStartDown";
inline constexpr const char* kUnlockButtons = "AfterIsNewAnimationUnLockButton";
inline constexpr const char* kChangeReturns = "DelayChangeReturns";
inline constexpr const char* kUnlockReward = "DelayShowUnlockReward";
inline constexpr const char* kUnlockInfo = "DelaytweenColorReward";

ZorvRewardService* Rewards();
ZorvAudioService* Audio();
// RunInProgress: the run's heroine exists.
bool RunInProgress();
// InRunScene: the active scene is the run's (the page is placed and built for it apart).
bool InRunScene();
void Post(engine::Component* sender, std::string_view name);
// Play: the sound at volume 1 (unless it plays already); Restart: stopped and played again.
void Play(std::string_view sound);
void Restart(std::string_view sound);
void SetLayerRecursively(engine::GameObject* object, int layer);

}  // namespace RevealPagePaths
