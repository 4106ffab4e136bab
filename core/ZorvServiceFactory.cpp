#include "core/ZorvServiceFactory.h"

#include "analytics/SDKTouTiaoTongJi.h"
#include "core/ZorvAudioService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/scene/GameObject.h"
#include "guide/NewbieGuideService.h"
#include "rewards/UnlockFunctionService.h"
#include "home/GameDataLocal.h"
#include "level/data/BytesLevelDataImpl.h"
#include "level/data/LevelMapConfigurationImpl.h"
#include "level/data/LevelMapSelectorImpl.h"
#include "monsters/MagicMonsterInfoService.h"
#include "monsters/ThiefMonsterInfoService.h"
#include "run/LevelManager.h"
#include "server/AppConstant.h"
#include "server/ZorvUserService.h"
#include "weapons/WeaponService.h"

namespace {

struct Current {
  engine::Ref<ZorvServiceFactory> _zorvServiceFactory;
  engine::Ref<engine::GameObject> _gobj;
};

Current& Shared() {
  static Current current;
  return current;
}

}  // namespace

ZorvServiceFactory::ZorvServiceFactory() = default;
// A copy takes the switches; the services it owns it makes anew.
ZorvServiceFactory::ZorvServiceFactory(const ZorvServiceFactory& other) = default;
ZorvServiceFactory::~ZorvServiceFactory() = default;

ZorvServiceFactory* ZorvServiceFactory::SharedZorvServiceFactory() {
  Current& current = Shared();
  if (current._gobj) return current._zorvServiceFactory.Get();
  engine::GameObject* object = engine::GameObject::Create("Default ZorvServiceFactory");
  current._gobj = object;
  ZorvServiceFactory* factory = object->AddComponent<ZorvServiceFactory>();
  current._zorvServiceFactory = factory;
  engine::Object::DontDestroyOnLoad(object);
  factory->Init();
  return factory;
}

void ZorvServiceFactory::DestoryServiceFactory() {
  Current& current = Shared();
  // Like any destroy, the object goes at the end of the frame; the next request does not wait.
  if (current._gobj) engine::Object::Destroy(current._gobj.Get());
  current._gobj.Reset();
}

void ZorvServiceFactory::Init() {
  (void)ZorvAudioService::getAudioService();
  if (gameStatisticsServiceInstance == nullptr) {
    gameStatisticsServiceInstance = GameStatisticsServiceImpl::SharedGameStatisticsService();
  }
  if (GameDataLocalInstance == nullptr) GameDataLocalInstance = GameDataLocalImpl::SharedGameDataLocal();
  (void)GetThiefMonsterInfoService();
  (void)GetMagicMonsterInfoService();
}

AudioService* ZorvServiceFactory::GetAudioService() { return ZorvAudioService::getAudioService(); }

GameStatisticsService* ZorvServiceFactory::GetGameStatisticsService() { return gameStatisticsServiceInstance; }

GameDataLocal* ZorvServiceFactory::GetGameDataLocal() { return GameDataLocalInstance; }

ThiefMonsterInfoService* ZorvServiceFactory::GetThiefMonsterInfoService() {
  return thiefMonsterInfoService.GetOrCreate<ThiefMonsterInfoServiceImpl>(
      [](ThiefMonsterInfoServiceImpl& service) { service.InitThiefMonsterInfo(); });
}

MagicMonsterInfoService* ZorvServiceFactory::GetMagicMonsterInfoService() {
  return magicMonsterInfoService.GetOrCreate<MagicMonsterInfoServiceImpl>(
      [](MagicMonsterInfoServiceImpl& service) { service.InitMagicMonsterInfo(); });
}

WeaponService* ZorvServiceFactory::GetWeaponService() {
  return weaponServiceInstance.GetOrCreate<WeaponServiceImpl>([](WeaponServiceImpl& service) { service.InitData(); });
}

LevelManager* ZorvServiceFactory::GetLevelManager() { return levelManager.GetOrCreate<LevelManagerImpl>(); }

LevelMapDataService* ZorvServiceFactory::GetLevelMapDataService() {
  return levelDataService.GetOrCreate<BytesLevelDataImpl>();
}

LevelMapSelector* ZorvServiceFactory::GetLevelMapSelector() { return levelMapSelector.GetOrCreate<LevelMapSelectorImpl>(); }

LevelMapConfiguration* ZorvServiceFactory::GetLevelMapConfiguration() {
  return levelMapConfiguration.GetOrCreate<LevelMapConfigurationImpl>();
}

IZorvUserService* ZorvServiceFactory::GetZorvUserService() {
  return zorvUserServiceInstance.GetOrCreate<ZorvUserService>();
}

ZorvGameDataService* ZorvServiceFactory::GetZorvGameDataService() {
  return ZorvGameDataServiceImpl::SharedGameDataService();
}

DownLoadServer* ZorvServiceFactory::GetDownLoadServer() { return DownLoadServer::GetInstance(); }

INewbieGuideService* ZorvServiceFactory::GetNewbieGuideService() {
  return newbieGuideService.GetOrCreate<NewbieGuideService>();
}

UnlockFunctionService* ZorvServiceFactory::GetFunctionOpenService() {
  return functionOpenService.GetOrCreate<UnlockFunctionImpl>();
}

bool ZorvServiceFactory::isCheckVersion() const { return !AppConstant::IsTestSvForByte(); }

bool ZorvServiceFactory::isTestFirstGoldCity() const { return SDKTouTiaoTongJi::GetisTestFirstGoldCity(); }

std::string ZorvServiceFactory::testLeverlColor() const { return SDKTouTiaoTongJi::TestLevelColor(); }
