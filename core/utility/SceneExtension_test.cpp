/*
 * Runs the lookup on small object trees and reads the fixture's log beside each result, since a
 * null alone does not tell which of the three failures happened.
 */
#include "core/utility/SceneExtension.h"

#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "testing/EngineTest.h"

namespace {

class Marker : public engine::ComponentOf<Marker> {};
// Put on no object in these tests, so a search for it meets the case where the type is missing
// altogether.
class Other : public engine::ComponentOf<Other> {};

class SceneExtensionTest : public engine::EngineTest {
 protected:
  // Returns the new object so that calls can nest: Child(Child(root, "Panel"), "Title") puts Title
  // two levels below root.
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform());
    return child;
  }
};

TEST_F(SceneExtensionTest, FindsTheOneNamedComponentAlsoOnInactiveObjects) {
  engine::GameObject* root = engine::GameObject::Create("Page");
  engine::GameObject* title = Child(Child(root, "Panel"), "Title");
  auto* marker = title->AddComponent<Marker>();
  // A second Marker under another name, which the name filter has to drop for the match to stay
  // unique.
  Child(root, "Other")->AddComponent<Marker>();
  title->SetActive(false);
  EXPECT_EQ(SceneExtension::Find<Marker>(root->transform(), "Title"), marker);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SceneExtensionTest, MissingTypeMissingNameAndTwoMatchesGiveNullWithWarnings) {
  engine::GameObject* root = engine::GameObject::Create("Page");
  Child(root, "Title")->AddComponent<Marker>();
  Child(root, "Title")->AddComponent<Marker>();

  EXPECT_EQ(SceneExtension::Find<Other>(root->transform(), "Title"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "找不到类型"));

  // Emptied before each new lookup, so the checks below cannot be met by earlier warnings.
  log.Clear();
  EXPECT_EQ(SceneExtension::Find<Marker>(root->transform(), "Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "找不到名字为: Nothing的对象, 查找类型为:"));

  log.Clear();
  EXPECT_EQ(SceneExtension::Find<Marker>(root->transform(), "Title"), nullptr);
  // One summary line plus one line for each of the two candidates.
  ASSERT_EQ(log.Count(engine::LogLevel::Warning), 3u);
  EXPECT_TRUE(log.lines()[0].text.starts_with("找到2个名为：Title的组件,类型为："));
  EXPECT_EQ(log.lines()[1].text, "0_点击高亮Scene Object:Title");
  EXPECT_EQ(log.lines()[2].text, "1_点击高亮Scene Object:Title");
  // The texts differ just by index, so the context object is what tells the two apart.
  EXPECT_NE(log.lines()[1].context, log.lines()[2].context);
}

}  // namespace
