#pragma once

// RegisterShopComponents: the shop's component classes, by their template names.
void RegisterShopComponents();
