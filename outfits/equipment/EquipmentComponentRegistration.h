// RegisterEquipmentPageComponents: the component classes of the outfit page and its widgets.
#pragma once

void RegisterEquipmentPageComponents();
