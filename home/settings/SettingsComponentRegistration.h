#pragma once

// RegisterSettingsComponents: the settings page's components and those of the account and icon
// windows it hosts.
void RegisterSettingsComponents();
