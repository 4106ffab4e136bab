// CommaDecimalLocale: puts the process in a locale that writes decimals with a comma, as many
// players' devices do, and back in "C" when it goes away, so that number code can be shown not
// to follow the process locale. Name() is null when no such locale is installed; tests skip then.
//
// Example:
//   engine::testing::CommaDecimalLocale locale;
//   if (locale.Name() == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
//   const std::optional<double> parsed = NumberFormat::ParseDouble("1.5");
//   locale.Restore();                          // before assertions print numbers
//   EXPECT_EQ(parsed, 1.5) << locale.Name();
#pragma once

#include <clocale>

namespace engine::testing {

class CommaDecimalLocale {
 public:
  CommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        name_ = name;
        break;
      }
    }
  }
  ~CommaDecimalLocale() { Restore(); }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  // Name: the locale in force, or null when none could be set.
  const char* Name() const { return name_; }
  // Restore: back to "C" now; also done on destruction, so a failed assertion cannot leave the
  // locale behind for the next test.
  void Restore() {
    if (name_ != nullptr) std::setlocale(LC_ALL, "C");
  }

 private:
  const char* name_ = nullptr;
};

}  // namespace engine::testing
