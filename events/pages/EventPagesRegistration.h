// RegisterEventPagesComponents: the event list's, panel's, footer's and detail page's component
// classes, for templates to name.
#pragma once

void RegisterEventPagesComponents();
