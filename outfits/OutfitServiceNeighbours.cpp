/*
 * Holds the one replaceable object the outfit services use for task measures and clock readings.
 * Shared() returns the object last given to Use(), or a base object built on first access.
 */
#include "outfits/OutfitServiceNeighbours.h"

#include "core/ServiceFactory.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"

namespace {

std::unique_ptr<OutfitServiceNeighbours>& OutfitServiceNeighboursCurrent() {
  static std::unique_ptr<OutfitServiceNeighbours> current = std::make_unique<OutfitServiceNeighbours>();
  return current;
}

}  // namespace

OutfitServiceNeighbours& OutfitServiceNeighbours::Shared() { return *OutfitServiceNeighboursCurrent(); }

// Null restores a new base object with an empty event list. The old object dies here, so don't
// keep a reference from Shared() across this call.
void OutfitServiceNeighbours::Use(std::unique_ptr<OutfitServiceNeighbours> links) {
  OutfitServiceNeighboursCurrent() = links ? std::move(links) : std::make_unique<OutfitServiceNeighbours>();
}

void OutfitServiceNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  // With no composed task service the measure is dropped, not queued for later.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

std::int64_t OutfitServiceNeighbours::ServerNowTicks() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks(); }

std::int64_t OutfitServiceNeighbours::UnbiasedNowTicks() { return ZorvServerTimeService::LocalNow().ticks(); }
