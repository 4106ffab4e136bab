#pragma once

// RegisterLayoutComponents: the device-layout components, by name, for templates and scenes.
void RegisterLayoutComponents();
