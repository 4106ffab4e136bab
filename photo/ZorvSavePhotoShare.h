// ZorvSavePhotoShare: the share command every share goes through (the share panel, the photo
// page): the install checks, the JSON command "shareImg" for the device plug-in, and the result
// reported to the caller's callbacks.
//
// Share type 0 saves only: the picture is copied to the player's gallery (photo::CopyToGallery)
// and no command is sent; a copy that cannot be written is a failure. Type 2 hands the command over: the device bridge
// marks a pending share (IOSHelper) and the command goes to the plug-in; a bridge that was never
// set up, or no plug-in at all, is a failure and nothing is counted. Every success with a success
// callback set counts one share for the tasks (measure "100"): a save and a Facebook share too,
// though they send nothing. The success callback is cleared after every result; the failure
// callback stays until replaced.
//
// The command is written by the JSON writer: {"cmd":"shareImg","nType":"instagram","filepath":...},
// the same bytes as a plain template for an ordinary path, one member for a path holding `"` or `\`.
//
// Example:
//   share->ShareDouyin(path, {}, [] { Toast("ShareSuccess_Tips"); }, [] { Toast("Sharefail_Tips"); });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvSavePhotoShare : public engine::ComponentOf<ZorvSavePhotoShare> {
 public:
  ZORV_COMPONENT(ZorvSavePhotoShare);
  using Callback = std::function<void()>;

  // ShareCommand: the command text of a share of `imgPath` to `nType`.
  static std::string ShareCommand(std::string_view nType, std::string_view imgPath);

  void SavePhoto(std::string_view _imgPath, int Sharetype);
  void OnCBSavePhotoState(bool isSuccess);
  void ShareClickSave(std::string_view _imgPath, Callback _SuccessSavePhoto, Callback _failSavePhoto);
  void SavePhotoAndShare(std::string_view _imgPath, Callback _successcallback, Callback _failcallback, int Sharetype);
  void ShareWechat(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                   Callback _failSavePhoto);
  void ShareDouyin(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                   Callback _failSavePhoto);
  void ShareINS(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                Callback _failSavePhoto);
  void ShareFB(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
               Callback _failSavePhoto);
  void ShareFB() {}
  void ShareTwitter(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                    Callback _failSavePhoto);
  void ShareFBFailcallBack();

  Callback SavePhotoCallBack;
  Callback FailPhotoCallBack;
};
