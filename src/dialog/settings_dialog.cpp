#include "settings_dialog.h"

#include "base/console.h"
#include "base/process.h"

void ShowSettingsDialog() {
  WriteStandardError(u"Lumora2: the settings window is not built yet\n");
  EndProcess(3);
}
