// RegisterDevToolsComponents: the developer and test tools' component classes (developer builds).
#pragma once

void RegisterDevToolsComponents();
