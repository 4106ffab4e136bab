// RegisterPhotoComponents: the photo and sharing components, registered once at start-up.
#pragma once

void RegisterPhotoComponents();
