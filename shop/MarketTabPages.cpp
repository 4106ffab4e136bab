#include "shop/MarketTabPages.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/PanelSpring.h"

void MarketTab::SpringTo(const engine::Ref<engine::PanelSpring>& spring, float y) {
  if (!spring) return;
  spring->target = {0, y, 0};
  spring->SetEnabled(true);
}

void ZorvMarketCoin::DescribeFields(engine::Fields<ZorvMarketCoin>& fields) {
  fields.Add("springPanel", &ZorvMarketCoin::springPanel);
}

void ZorvMarketSuitSalePage::DescribeFields(engine::Fields<ZorvMarketSuitSalePage>& fields) {
  fields.Add("springPanel", &ZorvMarketSuitSalePage::springPanel);
}
