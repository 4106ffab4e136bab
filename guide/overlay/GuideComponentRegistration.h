// RegisterGuideComponents: the guide's overlay, trigger and page components, registered once at
// start-up.
#pragma once

void RegisterGuideComponents();
