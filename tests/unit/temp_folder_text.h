// A fresh temporary folder for one test, with its paths also as the program's text.
#pragma once

#include <string>
#include <string_view>

#include "base/utf.h"
#include "temp_folder.h"

class TempFolder : public support::TempFolder {
 public:
  // The folder, or a name in it, as the program's text.
  std::u16string Text(std::string_view name = "") const {
    return Utf8ToUtf16(name.empty() ? dir().string() : (*this / name).string());
  }
};
