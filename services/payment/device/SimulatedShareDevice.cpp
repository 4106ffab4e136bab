/*
 * Take records a command, works out its reply at once and queues it with the current frame number;
 * Deliver sends the replies of earlier frames, so a command of frame 10 is answered in frame 11 at
 * the soonest.
 */
#include "services/payment/device/SimulatedShareDevice.h"

#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void SimulatedShareDevice::Take(std::string_view command) {
  commands.emplace_back(command);
  if (silent) return;
  // With exceptions turned off, unreadable text gives a value that is no object, so the file name
  // stays empty and the reply is "fail".
  const nlohmann::json json = nlohmann::json::parse(command, nullptr, false);
  const std::string file = json.is_object() && json.contains("filepath") && json["filepath"].is_string()
                               ? json["filepath"].get<std::string>()
                               : std::string();
  const bool done = !fail && !file.empty() && engine::Files::Exists(file);
  const std::string reply = nlohmann::json{{"code", done ? "success" : "fail"}}.dump();
  due_.push_back({engine::Time::frameCount(), reply});
  if (twice) due_.push_back({engine::Time::frameCount(), reply});
}

void SimulatedShareDevice::Deliver() {
  if (due_.empty()) return;
  // A result is never reported in the frame its command was taken.
  std::vector<Due> now;
  std::vector<Due> later;
  for (Due& due : due_) (due.frame < engine::Time::frameCount() ? now : later).push_back(std::move(due));
  // Put back before any message goes out, so a command taken by a handler joins the new queue and
  // not the list being walked.
  due_ = std::move(later);
  engine::GameObject* helper = engine::GameObject::Find("IOSHelper");
  for (const Due& due : now) {
    ++answered;
    if (helper != nullptr) helper->SendMessage("OnCBSavePhotoState", due.reply);
  }
}
