/*
 * Checks both ways of creating a service, a step passed directly and a ServiceCreator: the
 * instance is stored before its step runs, and a second request reuses it.
 */
#include "core/OwnedService.h"

#include <gtest/gtest.h>

namespace {

struct Service {
  // Virtual because the owner deletes a ServiceImpl through a Service pointer; it also makes the
  // dynamic_cast below possible.
  virtual ~Service() = default;
};
struct ServiceImpl : Service {
  int steps = 0;
};

TEST(OwnedServiceTest, IsStoredBeforeItsLoadingStepAndMadeOnce) {
  OwnedService<Service> field;
  Service* seenByStep = nullptr;
  Service* made = field.GetOrCreate<ServiceImpl>([&](ServiceImpl& impl) {
    ++impl.steps;
    seenByStep = field.get();  // what a step asking the locator for itself would get
  });
  EXPECT_EQ(seenByStep, made);
  // If this second step ran, steps would reach 2, so the check for 1 below shows it was skipped.
  EXPECT_EQ(field.GetOrCreate<ServiceImpl>([](ServiceImpl& impl) { ++impl.steps; }), made);
  EXPECT_EQ(static_cast<ServiceImpl*>(made)->steps, 1);

  OwnedService<Service> copy(field);
  EXPECT_FALSE(copy) << "a copied owner makes its own";
}

TEST(OwnedServiceTest, ACreatorIsStoredBeforeItsLoadingStepAndMadeOnce) {
  OwnedService<Service> field;
  Service* seenByStep = nullptr;
  int steps = 0;
  const ServiceCreator<Service> creator = MakeServiceCreator<ServiceImpl, Service>([&](ServiceImpl&) {
    ++steps;
    seenByStep = field.get();
  });
  Service* made = field.GetOrCreate(creator);
  EXPECT_NE(dynamic_cast<ServiceImpl*>(made), nullptr);
  EXPECT_EQ(seenByStep, made);
  EXPECT_EQ(field.GetOrCreate(creator), made);
  EXPECT_EQ(steps, 1);
}

}  // namespace
