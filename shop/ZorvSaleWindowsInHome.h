// ZorvSaleWindowsInHome: the home screen's sale carousel: one banner at a time of the offers the
// player does not own yet (sale packs, weapon sales, the player icon "a212"), with arrows that
// wrap around, a button to the market tab of the offer's kind, and a close button. It works on
// the data service's offer list itself. The popup hub's ShowSaleWindows opens it; the home hub
// decides when (at most three openings in all, by the statistics store).
//
// Example:
//   carousel->ShowZorvSaleWindowsInHome();
//   carousel->NextOne();
#pragma once

#include <vector>

#include "core/tables/meta/SaleTables.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "ui/views/ImplViewBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class ZorvSaleWindowsInHome : public engine::ComponentOf<ZorvSaleWindowsInHome, ImplViewBase> {
 public:
  ZORV_COMPONENT(ZorvSaleWindowsInHome);
  static void DescribeFields(engine::Fields<ZorvSaleWindowsInHome>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int kFirstSaleGuide = 20002;

  void ShowZorvSaleWindowsInHome();
  void IniteItem();
  void InstanPerfeber(const HomeSaleItemInfo& _mHomeSaleItemInfo);
  void NextOne();
  void LastOne();
  void GotoShop();
  void GotoShopSale();
  void Close();
  void RealCloseWindow();
  void SetCloseBthPos(engine::Vector3 CloseBthPos);
  void BuySucCBUpBuySaleInfoToflurry();

  engine::Ref<engine::GameObject> GobjShowPerfebParent;
  engine::Ref<engine::GameObject> GobjWindows;
  engine::Ref<engine::GameObject> GobjNextButton, GobjLastButton;
  engine::Ref<engine::GameObject> GobjCloseBth;
  engine::Ref<engine::GameObject> GobjZombieTips;
  HomeSaleItemInfo CurrecutSaleItemInfo;
  // HomeSaleList: the data service's offer list (owned by the service, which outlives the page).
  std::vector<HomeSaleItemInfo>* HomeSaleList = nullptr;
  engine::Ref<engine::GameObject> GobjSaleItem;
  engine::Vector3 CloseBthPos{250, 260, 0};

 private:
  int IndexOnShow() const;
};
