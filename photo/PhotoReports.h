// PhotoReports: how the photo mode and the share paths speak to the player and to statistics:
// a toast whose text is looked up by language key (or shown as it is), and a button's click
// event, sent by the statistics catalogue's operation of that name. `toastsShown` and `clicksSent` keep this
// process's toast keys (or texts) and click names in order, and `sharesCounted` the shares
// counted for the tasks, for the main job's report and the tests.
//
// Example:
//   photo::Toast("ShareSuccess_Tips");
//   photo::Click("Share_DouYin");
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace photo {

void Toast(std::string_view languageKey);
// ToastText: a toast of a fixed text, not looked up.
void ToastText(std::string_view text);
void Click(std::string_view name);
void SpinnerHide(bool isArShow);
inline std::vector<std::string> toastsShown;
inline std::vector<std::string> clicksSent;
inline int sharesCounted = 0;

}  // namespace photo
