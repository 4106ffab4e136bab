// RegisterRankingComponents: the ranking pages' component classes, for templates to name.
#pragma once

void RegisterRankingComponents();
