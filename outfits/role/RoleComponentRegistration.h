// RegisterRoleComponents: the role page's components, registered by the outfits' registration.
#pragma once

void RegisterRoleComponents();
