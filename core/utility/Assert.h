// Assert: checks that write an error line and let the program go on.
//
// For checks on content and state where stopping would cost the player more than a wrong
// value: the line names what was expected, and the caller carries on.
//
// Example:
//   Assert::assertEquals("lane count", 3, lanes);
//   Assert::assertNull("pooled coin", pool.Leftover());
//   Assert::assertTrue("road has a path", path != nullptr);
#pragma once

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

class Assert {
 public:
  template <class T>
  static void assertEquals(std::string_view msg, const T& expected, const T& actual) {
    if (expected == actual) return;
    engine::Log::Error(engine::Format("assertion failed with msg {0} expected {1} but actual {2}", msg, expected, actual));
  }
  template <class T>
  static void assertNull(std::string_view msg, const T* actual) {
    if (actual != nullptr) engine::Log::Error("should be null: " + std::string(msg));
  }
  static void assertTrue(std::string_view msg, bool actual) {
    if (!actual) engine::Log::Error("should be true: " + std::string(msg));
  }
};
