// MyButtonBackKey: the device's back key (Escape on the desktop) as a player expects it: it
// presses the close of the topmost window a press can reach now (a touch button whose method
// closes, hides or returns: "Close", "HideSale", "ScreenReturn"), and in a run with no such window
// asks the battle interface to pause ("GamePuaseForAndBackBth"), which pauses when the run may be
// paused and otherwise shows the notice that the key cannot be used now.
//
// A page whose way out is not called so ("MarketToHome", "Resume") marks it in its template
// (`"backKey": "leave"`); a close the key must pass by carries "pass", and a page that ignores the
// key carries "refuse" on a button of its own: the key then shows the notice that it cannot be
// used now. A close on a row of a scrolling list (a sale banner among the shop's goods) belongs
// to a block of the page and is passed by unmarked.
//
// There is no page stack: what is on top is what a press would reach, by the same depth order
// the touch router uses. A button the guide holds back, or any while every button is frozen, is
// not pressed by the key either.
//
// Example:
//   MyButtonBackKey::Listen();          // once a button wakes; again after a world reset
//   MyButtonBackKey::Press();           // what the key does, for tests
#pragma once

#include <string_view>

class MyButton;

namespace MyButtonBackKey {

// The marks a button's `backKey` may carry.
inline constexpr std::string_view kLeave = "leave";
inline constexpr std::string_view kPass = "pass";
inline constexpr std::string_view kRefuse = "refuse";
// KnownMark: whether a `backKey` text is empty or one of the marks.
bool KnownMark(std::string_view mark);

// Role: what the key makes of a button: nothing, the press of a way out, or the notice.
enum class Role { None, Leave, Refuse };
Role RoleOf(const MyButton& button);

// Listen: the key's listener on the touch router, once for the current world.
void Listen();
// Press: what one press of the key does now.
void Press();
// Closes: whether a button's method closes its window ("CloseWindow", "DailyDiamondHide",
// "CameraReturn"; not "ShowOrHideSignRankMail").
bool Closes(std::string_view onClickName);
// TopClose: the topmost button a press of the key reaches now (a way out or a refusal), or null.
MyButton* TopClose();

}  // namespace MyButtonBackKey
