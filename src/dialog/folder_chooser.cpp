#include "folder_chooser.h"

#include <string_view>

#include "base/program_folder.h"
#include "base/text.h"
#include "base/utf.h"
#include "folder_dialog.h"

std::u16string ChooserAnswerText(const char *answer) {
  if (!answer) return {};
  const std::string_view bytes(answer);
  return IsUtf8(bytes) ? Utf8ToUtf16(bytes) : BytesToText(bytes);
}

void ChooseShaderFolder(std::u16string &folderText) {
  // The chooser speaks UTF-8 on this platform, so folder names beyond ASCII pass both ways intact.
  const std::string folder = EncodeName(ProgramFolder() + u"/shader/");
  const std::u16string answer =
      ChooserAnswerText(tinyfd_selectFolderDialog("Pick Shader Dir", folder.c_str()));
  if (!Trim(answer).empty()) folderText = answer;
}
