/*
 * Bans the first-road guide when the player's body enters the box, and arms the box again whenever
 * the component is enabled.
 */
#include "level/road/ReachFirstRoadTrigger.h"

#include "core/ZorvServiceFactory.h"
#include "engine/physics/BoxCollider.h"
#include "core/services/INewbieGuideService.h"

void ReachFirstRoadTrigger::OnEnable() {
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void ReachFirstRoadTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != "PlayerNoumenon") return;
  // Switched off so that later entries do not repeat the ban.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFirstRoadGuide);
}
