/*
 * Checks SelectMode. It skips element 0 and trims spaces and tabs from each argument. Arguments
 * equal to /s in either case are passed over, and the first other argument decides: the settings
 * window if it contains /c in either case, End otherwise. If only /s arguments remain, the mode is
 * Show; with no arguments, it is the settings window.
 */
#include "startup/startup.h"

#include <gtest/gtest.h>

#include "base/utf.h"

TEST(SelectMode, TheFirstArgumentThatIsNotSlashSDecides) {
  struct Case {
    std::vector<std::u16string> arguments;  // without element 0
    Mode mode;
  };
  const Case cases[] = {
      {{}, Mode::SettingsWindow},
      {{u"/s"}, Mode::Show},
      {{u"/S"}, Mode::Show},
      {{u" \t/s\t "}, Mode::Show},
      {{u"/s", u"/S"}, Mode::Show},
      {{u"/c"}, Mode::SettingsWindow},
      {{u"/C:1234"}, Mode::SettingsWindow},
      {{u"C:/Users/me/cats"}, Mode::SettingsWindow},  // merely contains "/c"
      {{u"/s", u"/c"}, Mode::SettingsWindow},
      {{u"/p", u"1234"}, Mode::End},
      {{u""}, Mode::End},
      {{u"   "}, Mode::End},
      {{u"/s", u"/x"}, Mode::End},
      {{u"/x", u"/c"}, Mode::End},
      {{u"/s /s"}, Mode::End},
      {{u"/sc"}, Mode::End},
      {{u"\u00A0/s"}, Mode::End},  // U+00A0 is no blank here
  };
  for (const Case &c : cases) {
    std::vector<std::u16string> arguments{u"lumora2"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::string shown;
    for (const std::u16string &argument : c.arguments) shown += "[" + Utf16ToUtf8(argument) + "]";
    EXPECT_EQ(SelectMode(arguments), c.mode) << shown;
  }
}
