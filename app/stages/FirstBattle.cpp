#include "app/stages/FirstBattle.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <set>
#include <thread>

#include "app/stages/RecordedRun.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "guide/pages/GuideStoryPages.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "ui/controls/MyButton.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

// KeyOf: the arrow key of a swipe step's input, or null for any other step.
const char* KeyOf(const std::string& input) {
  if (input == "LeftSlice") return "left";
  if (input == "RightSlice") return "right";
  if (input == "UpSlice") return "up";
  if (input == "DownSlice") return "down";
  return nullptr;
}

// ShownClose: the close button of the talk on screen, or null.
ConversationClick* ShownClose() {
  for (ConversationClick* close : engine::Object::FindObjectsOfType<ConversationClick>()) {
    if (close->gameObject()->activeInHierarchy()) return close;
  }
  return nullptr;
}

// ArrowShown: one of the overlay's four swipe arrows is on screen.
bool ArrowShown(const NewbieGuideUIManager& overlay) {
  const engine::Transform* fingers = overlay.FingerContianer.Get();
  if (fingers == nullptr) return false;
  for (int i = 1; i <= 4 && i < fingers->childCount(); ++i) {
    if (fingers->GetChild(i)->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

// Counted: how often a notification is posted while it lives.
class Counted {
 public:
  explicit Counted(std::string_view name)
      : id_(NotificationCenter::DefaultCenter()->AddObserver(name, [this] { ++count; })) {}
  ~Counted() { NotificationCenter::DefaultCenter()->RemoveObserver(id_); }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  int count = 0;

 private:
  std::uint64_t id_;
};

}  // namespace

std::optional<FirstBattleSummary> FirstBattle::Play(float mostSeconds, const std::function<void()>& onLoaded) {
  FirstBattleSummary battle;
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene("SC_Game")) return std::nullopt;
  // Listened to from the run scene's load on, which starts the scene's notifications afresh.
  const Counted arrowsAtOnce(ZorVNotificationConstant::GUIDE_SHOW_ARROW_IMMEDIATE);
  const Counted banners(ZorVNotificationConstant::SHOW_GUIDE_BATTLE_END_UI);
  engine::Loop::Run(60, kFrameSeconds);
  if (onLoaded) onLoaded();
  const auto* overlay = engine::Object::FindObjectOfType<NewbieGuideUIManager>();
  Player* heroine = Player::sharedPlayer();
  if (overlay == nullptr || heroine == nullptr) {
    engine::Log::Error("first battle: the run scene holds no guide overlay or no heroine");
    return std::nullopt;
  }
  const int mostFrames = static_cast<int>(mostSeconds * 60.0f);
  int frame = 0;
  // A monster counts once per death: a pooled one may be laid and killed again further on.
  std::set<const Monster*> dying;
  for (; frame < mostFrames && !heroine->isInResult; ++frame) {
    engine::Loop::Step(kFrameSeconds);
    for (const Monster* monster : engine::Object::FindObjectsOfType<Monster>()) {
      if (monster->mosterState != MonsterState::DIEBACK) {
        dying.erase(monster);
      } else if (dying.insert(monster).second) {
        ++battle.monstersKilled;
      }
    }
    INewbieGuideService* guides = Guides();
    const int current = guides->GetGuideIndex();
    const bool answering = current >= 0;
    battle.controlTaken |= answering && !heroine->isControl;
    if (!answering) continue;
    const NewbieGuideStepData* step = guides->GetGuideStepData();
    if (step == nullptr) continue;
    if (step->HasConversation) {
      if (ConversationClick* close = ShownClose()) {
        battle.answered.push_back({step->inputName, current, engine::Time::timeScale()});
        close->OnClick();
      }
    } else if (const char* key = KeyOf(step->inputName); key != nullptr && ArrowShown(*overlay)) {
      battle.answered.push_back({step->inputName, current, engine::Time::timeScale()});
      engine::Input::Inject(engine::InputEvent::KeyDown(key));
      engine::Loop::Step(kFrameSeconds);
      engine::Input::Inject(engine::InputEvent::KeyUp(key));
      ++frame;
    }
  }
  // The settlement and the result page played to the result's buttons, as after any run: the
  // payout and its statistics are in before the stage ends.
  if (heroine->isInResult) battle.resultButtons = RecordedRun::ThroughTheResultPage();
  // What the result page sent (the user record's upload, whose answer grants and reports the
  // payout) is answered before the stage ends: the answers come in real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (engine::WebRequests::Shared().inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine::Loop::Step(kFrameSeconds);
  }
  battle.arrowsAtOnce = arrowsAtOnce.count;
  battle.banners = banners.count;
  battle.result = heroine->isInResult;
  battle.alive = heroine->alive;
  battle.firstBattleDone = Guides()->IsGuideOccured(0) && Guides()->IsGuideOccured(1);
  battle.guideAfter = Guides()->GetGuideIndex();
  battle.timeScaleAfter = engine::Time::timeScale();
  battle.seconds = static_cast<float>(frame) * kFrameSeconds;
  return battle;
}

std::string FirstBattle::Describe(const FirstBattleSummary& battle) {
  std::string text = "the first battle, " + std::to_string(battle.answered.size()) + " guide steps answered:";
  int guide = battle.answered.empty() ? 0 : battle.answered.front().guide;
  for (const FirstBattleStep& step : battle.answered) {
    // Each guide after the first is named where its steps begin.
    if (step.guide != guide) text += " then guide " + std::to_string(guide = step.guide) + ":";
    char scale[32];
    std::snprintf(scale, sizeof scale, "%g", step.timeScale);
    text += " " + (step.input == "CONVERSATION_CLICK" ? std::string("talk") : step.input) + " at " + scale + ",";
  }
  text += battle.controlTaken ? " control taken," : " control never taken,";
  text += " " + std::to_string(battle.monstersKilled) + (battle.monstersKilled == 1 ? " monster" : " monsters") + " killed,";
  text += " " + std::to_string(battle.arrowsAtOnce) + " arrows at once, " + std::to_string(battle.banners) + " end banners, ";
  text += battle.result ? (battle.resultButtons ? "the result page (its buttons shown)" : "the result page (its show unfinished)")
                         : "no result page";
  text += battle.firstBattleDone ? ", guides 0 and 1 occurred" : ", guide 0 not done";
  text += battle.alive ? "" : ", she died";
  char tail[48];
  std::snprintf(tail, sizeof tail, ", time scale %g at its end", battle.timeScaleAfter);
  return text + tail;
}

std::string FirstBattle::IntroStoryAtHome(bool& closed, float mostSeconds) {
  closed = false;
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene("SC_Home")) return "the intro story at home: home did not load";
  const int mostFrames = static_cast<int>(mostSeconds * 60.0f);
  int frame = 0;
  StoryPlayingUIcontiner* story = nullptr;
  for (; frame < mostFrames && story == nullptr; ++frame) {
    engine::Loop::Step(kFrameSeconds);
    story = engine::Object::FindObjectOfType<StoryPlayingUIcontiner>();
  }
  if (story == nullptr) return "the intro story at home: never shown";
  // A tap goes where a touch on the page goes; the page ignores it while its text fades in.
  const engine::Ref<StoryPlayingUIcontiner> page(story);
  int taps = 0;
  INewbieGuideService* guides = Guides();
  for (; frame < mostFrames && !guides->IsGuideOccured(30000) && page; ++frame) {
    engine::Loop::Step(kFrameSeconds);
    if (MyButton::isFreeze() || !page) continue;
    const MyButton* button = page->GetComponent<MyButton>();
    if (button == nullptr) break;
    page->gameObject()->SendMessage(button->onClickName);
    ++taps;
  }
  closed = guides->IsGuideOccured(30000);
  return "the intro story at home: shown, " + std::to_string(taps) + (taps == 1 ? " tap, " : " taps, ") +
         (closed ? "closed, guide 30000 occurred" : "not closed");
}
