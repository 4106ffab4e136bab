// RegisterResultsComponents: the revive, settlement and result page classes, by name, for the
// page templates.
#pragma once

void RegisterResultsComponents();
