#pragma once

// RegisterSeasonalComponents: the summer market's and the nurse shop's component classes, by
// their template names.
void RegisterSeasonalComponents();
