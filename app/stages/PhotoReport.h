// ReportPhotoMode: the main job's photo stage at home: the role page opens the photo mode, the
// heroine is posed, the shutter takes a photo, the photo page saves it and shares it to Douyin,
// and the result page's share panel shares a picture of that page; one line, the same on every
// run. The gallery is a folder of the stage's scratch data directory.
//
// Example:
//   if (home) ReportPhotoMode();
#pragma once

bool ReportPhotoMode();
