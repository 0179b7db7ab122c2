// The settings window's folder chooser.
#pragma once

#include <string>

// Shows the system's folder chooser, titled "Pick Shader Dir", with the folder "shader" beside the
// program preselected, and waits for it. An answer that holds more than blanks (codes 32 and below)
// replaces `folderText` as it stands, blanks included; a cancel or an answer of blanks leaves it.
void ChooseShaderFolder(std::u16string &folderText);

// The chooser's answer as text: UTF-8 when it is well-formed, else one character per byte. A null
// answer gives the empty text.
std::u16string ChooserAnswerText(const char *answer);
