/*
 * Sends the attribution event on to the SDK's shared instance.
 */
#include "weapons/WeaponNeighbours.h"

#include "analytics/SecondarySinks.h"

void WeaponNeighbours::LogAttributionEvent(std::string_view token) { SDKADJust::SharedInstance()->LogEvent(token); }
