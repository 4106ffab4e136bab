// The authored trigger patterns: every node names an object template that loads (its component
// types registered, its fields and references valid) and can be laid from the pool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/ObjectPool.h"
#include "core/ObjectPoolStrategies.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"

namespace {

class TriggerPatternsTest : public engine::EngineTest {};

TEST_F(TriggerPatternsTest, EveryNodeOfTheTriggerPatternsHasATemplateThatLoads) {
  const char* root = std::getenv("ZORV_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(root != nullptr ? root : ".") / "content/levels/patterns/triggers.json");
  engine::JsonParseResult parsed = engine::ParseJsonObject(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(parsed) << parsed.error;
  std::set<std::string> names;
  for (const engine::Json& pattern : parsed.value.at("patterns")) {
    for (const engine::Json& node : pattern.at("nodes")) names.insert(node.at("name").get<std::string>());
  }
  ASSERT_GE(names.size(), 35u);
  ObjectPathStrategy paths;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (const std::string& name : names) {
    const std::string path = paths.GetObjectPath(name);
    auto stored = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(stored) << name << " (" << path << "): " << stored.error();
    EXPECT_NE(pool->GetObjectFromPool(name), nullptr) << name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
