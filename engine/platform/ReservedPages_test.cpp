/*
 * Checks ReservedPages against what the system itself reports: ResidentPages asks mincore which
 * pages are in memory, so the first test can tell reserved address space from memory really used.
 * The second follows one reservation through growth, a move and a start from empty.
 */
#include "engine/platform/ReservedPages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace engine {
namespace {

std::size_t Page() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

// ResidentPages: how many of the reservation's pages the system has made.
std::size_t ResidentPages(const ReservedPages& pages) {
  std::vector<unsigned char> resident(pages.size() / Page());
  // A failed query counts as no pages made.
  if (mincore(pages.data(), pages.size(), resident.data()) != 0) return 0;
  std::size_t made = 0;
  // Only the lowest bit of each mincore byte tells whether the page is resident, so the others are
  // masked off.
  for (unsigned char page : resident) made += page & 1u;
  return made;
}

TEST(ReservedPagesTest, PagesAreMadeOnlyAsTheyAreWrittenAndReadZeroTillThen) {
  // One byte short of 64 pages, so the size must round up.
  ReservedPages pages(64 * Page() - 1);
  ASSERT_TRUE(pages.IsValid());
  EXPECT_EQ(pages.size(), 64 * Page()) << "whole pages";
  EXPECT_EQ(ResidentPages(pages), 0u);
  auto* bytes = static_cast<unsigned char*>(pages.data());
  bytes[0] = 7;
  // This lands in the eleventh page; the nine skipped between stay unmade, giving 2.
  bytes[10 * Page() + 3] = 9;
  EXPECT_EQ(ResidentPages(pages), 2u);
  EXPECT_EQ(bytes[63 * Page()], 0);
}

TEST(ReservedPagesTest, GrowingKeepsWhatWasWrittenAndMovingHandsOverTheReservation) {
  ReservedPages pages(Page());
  std::memset(pages.data(), 5, Page());
  ASSERT_TRUE(pages.Grow(8 * Page() + 1));
  EXPECT_EQ(pages.size(), 9 * Page());
  // Fetched only after Grow, which may have moved the mapping.
  const auto* bytes = static_cast<const unsigned char*>(pages.data());
  EXPECT_EQ(bytes[Page() - 1], 5);
  EXPECT_EQ(bytes[Page()], 0) << "the new room reads zero";
  EXPECT_TRUE(pages.Grow(Page())) << "room already held";
  EXPECT_EQ(pages.size(), 9 * Page());

  ReservedPages moved = std::move(pages);
  EXPECT_FALSE(pages.IsValid());
  EXPECT_EQ(static_cast<const unsigned char*>(moved.data())[0], 5);

  ReservedPages none;
  EXPECT_FALSE(none.IsValid());
  ASSERT_TRUE(none.Grow(Page())) << "an empty reservation grows into a first one";
  EXPECT_EQ(none.size(), Page());
}

}  // namespace
}  // namespace engine
