#pragma once

// RegisterRevealComponents: the reward-reveal page's component classes.
void RegisterRevealComponents();
