/*
 * Sends named messages to game objects and compares the handlers that ran, in order, with an
 * expected list. The component types other than Plain register handlers in a static Messages
 * function, and each handler appends a line to the shared calls vector, which the fixture empties
 * before every test. The tests cover who receives a message, how arguments are converted, and what
 * happens when a handler destroys a component or sends again during a send.
 */
#include "engine/scene/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

struct Hit : MessagePayload {
  int damage = 0;
};

std::vector<std::string> calls;

class Door : public ComponentOf<Door> {
 public:
  static void Messages(MessageTable& table) {
    table.Add<&Door::Open>("Open");
    table.Add(ZORV_MESSAGE(Door, Lock));
    table.Add(ZORV_MESSAGE(Door, Damage));
    table.Add(ZORV_MESSAGE(Door, Label));
    table.Add(ZORV_MESSAGE(Door, Raw));
  }
  void Open() { calls.push_back("door.Open"); }
  void Lock(int code) { calls.push_back("door.Lock " + std::to_string(code)); }
  // A null hit is recorded as -1, so a failed conversion differs from a real Hit whose damage is
  // still 0.
  void Damage(Hit* hit) { calls.push_back("door.Damage " + std::to_string(hit != nullptr ? hit->damage : -1)); }
  void Label(std::string_view text) { calls.push_back("door.Label " + std::string(text)); }
  // Receives the argument without conversion; the kind is recorded as its integer value, so
  // renumbering the kinds changes the text the argument test expects.
  void Raw(const MessageArg& arg) { calls.push_back("door.Raw " + std::to_string(static_cast<int>(arg.kind()))); }
};

class Alarm : public ComponentOf<Alarm> {
 public:
  static void Messages(MessageTable& table) { table.Add(ZORV_MESSAGE(Alarm, Open)); }
  virtual void Open() {
    calls.push_back("alarm.Open");
    if (destroySibling != nullptr) DestroyImmediate(destroySibling);
  }
  Component* destroySibling = nullptr;
};

// Inherits Alarm's table and replaces one handler.
class LoudAlarm : public ComponentOf<LoudAlarm, Alarm> {
 public:
  // This static function hides Alarm's, so Alarm's entries are added by an explicit call before
  // Ring joins them; Open then runs the inherited Alarm::Open.
  static void Messages(MessageTable& table) {
    Alarm::Messages(table);
    table.Add(ZORV_MESSAGE(LoudAlarm, Ring));
  }
  void Ring() { calls.push_back("loud.Ring"); }
};

class Plain : public ComponentOf<Plain> {};

class MessageTest : public EngineTest {
 protected:
  MessageTest() { calls.clear(); }
};

TEST_F(MessageTest, SendMessageCallsEveryComponentWithTheHandlerAndSkipsTheRest) {
  GameObject* object = GameObject::Create("gate");
  object->AddComponent<Door>();
  object->AddComponent<Plain>();
  object->AddComponent<Alarm>();
  object->AddComponent<LoudAlarm>();

  object->SendMessage("Open", 5);  // handlers without a parameter take any argument
  // The second alarm.Open comes from LoudAlarm, which inherits the handler; Plain adds nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"door.Open", "alarm.Open", "alarm.Open"}));
  calls.clear();
  object->SendMessage("Ring");
  object->SendMessage("NobodyHandlesThis", 1.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"loud.Ring"}));
  // A message without a receiver is not reported: the log stays empty.
  EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(MessageTest, ArgumentsConvertToTheHandlerParameter) {
  GameObject* object = GameObject::Create("gate");
  object->AddComponent<Door>();
  Hit hit;
  hit.damage = 4;
  const std::string label = "front";
  struct Cases {
    const char* name;
    MessageArg arg;
    const char* expected;
  };
  // Numbers are cut toward zero (2.9 gives 2) and held to the int range (1e30 gives 2147483647),
  // and an empty argument gives 0. An argument of the wrong type reaches the Hit pointer parameter
  // as null, hence -1, and a null C string becomes empty text.
  const Cases cases[] = {
      {"Lock", MessageArg(1234), "door.Lock 1234"},
      {"Lock", MessageArg(2.9f), "door.Lock 2"},
      {"Lock", MessageArg(true), "door.Lock 1"},
      {"Lock", MessageArg(1e30), "door.Lock 2147483647"},
      {"Lock", MessageArg(), "door.Lock 0"},
      {"Damage", MessageArg(hit), "door.Damage 4"},
      {"Damage", MessageArg("not a hit"), "door.Damage -1"},
      {"Label", MessageArg(label), "door.Label front"},
      {"Label", MessageArg("literal"), "door.Label literal"},
      {"Label", MessageArg(static_cast<const char*>(nullptr)), "door.Label "},
      {"Raw", MessageArg(object), "door.Raw 6"},
  };
  for (const Cases& c : cases) {
    calls.clear();
    object->SendMessage(c.name, c.arg);
    ASSERT_EQ(calls.size(), 1u) << c.name;
    EXPECT_EQ(calls[0], c.expected);
  }
}

TEST_F(MessageTest, InactiveObjectsHearNothingAndBroadcastReachesActiveDescendants) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Door>();
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  child->AddComponent<Door>();
  GameObject* hidden = GameObject::Create("hidden");
  hidden->transform()->SetParent(root->transform());
  hidden->AddComponent<Door>();
  hidden->SetActive(false);

  hidden->SendMessage("Open");
  EXPECT_TRUE(calls.empty());
  root->BroadcastMessage("Open");
  // Root and child answer; hidden is inactive and is skipped although its parent is active.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MessageTest, AHandlerThatDestroysALaterComponentStopsItFromBeingCalled) {
  GameObject* object = GameObject::Create("gate");
  auto* alarm = object->AddComponent<Alarm>();
  // Door is added after Alarm, so its turn would come after the handler that destroys it.
  alarm->destroySibling = object->AddComponent<Door>();
  object->SendMessage("Open");
  EXPECT_EQ(calls, (std::vector<std::string>{"alarm.Open"}));
  EXPECT_EQ(object->GetComponent<Door>(), nullptr);
}

// Many components, a handler that sends again to its own object, and one that destroys a later
// component: each send sees the components as they were when it began, nested sends included.
TEST_F(MessageTest, NestedSendsToAnObjectOfManyComponentsEachCallTheirOwnReceivers) {
  class Relay : public ComponentOf<Relay> {
   public:
    static void Messages(MessageTable& table) { table.Add(ZORV_MESSAGE(Relay, Open)); }
    void Open() {
      calls.push_back("relay.Open");
      gameObject()->SendMessage("Ring");
    }
  };
  GameObject* object = GameObject::Create("hall");
  for (int i = 0; i < 10; ++i) object->AddComponent<Plain>();
  object->AddComponent<Relay>();
  for (int i = 0; i < 10; ++i) object->AddComponent<Plain>();
  object->AddComponent<LoudAlarm>();
  auto* alarm = object->AddComponent<Alarm>();
  alarm->destroySibling = object->AddComponent<Door>();
  object->SendMessage("Open");
  // Relay's nested Ring finishes before the outer Open goes on, so loud.Ring comes second.
  // LoudAlarm then runs the inherited Open with no sibling to destroy, and Alarm's Open destroys
  // the Door before its turn, so door.Open is missing.
  EXPECT_EQ(calls, (std::vector<std::string>{"relay.Open", "loud.Ring", "alarm.Open", "alarm.Open"}));
  EXPECT_EQ(object->GetComponent<Door>(), nullptr);
}

}  // namespace
}  // namespace engine
