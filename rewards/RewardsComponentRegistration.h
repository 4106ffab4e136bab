// RegisterRewardsComponents: the reward subsystem's components, registered once at start-up.
#pragma once

void RegisterRewardsComponents();
