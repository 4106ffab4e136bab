// MyButtonBackKey: the device's back key (Escape on the desktop) as a player expects it: it
// presses the close of the topmost window a press can reach now (a touch button whose method
// closes, hides or returns: "Close", "HideSale", "ScreenReturn"), and in a run with no such window
// asks the battle interface to pause ("GamePuaseForAndBackBth"), which pauses when the run may be
// paused and otherwise shows the notice that the key cannot be used now.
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

// Listen: the key's listener on the touch router, once for the current world.
void Listen();
// Press: what one press of the key does now.
void Press();
// Closes: whether a button's method closes its window ("CloseWindow", "DailyDiamondHide",
// "CameraReturn"; not "ShowOrHideSignRankMail").
bool Closes(std::string_view onClickName);
// TopClose: the close button a press of the key presses now, or null.
MyButton* TopClose();

}  // namespace MyButtonBackKey
