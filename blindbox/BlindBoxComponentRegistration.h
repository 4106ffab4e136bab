#pragma once

// RegisterBlindBoxComponents: the blind-box shop's component classes, by their template names.
void RegisterBlindBoxComponents();
