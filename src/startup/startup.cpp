#include "startup/startup.h"

#include "base/arguments.h"
#include "base/builtin_files.h"
#include "base/clock.h"
#include "base/console.h"
#include "base/process_end.h"
#include "base/program_folder.h"
#include "base/random.h"
#include "base/text.h"
#include "dialog/settings_dialog.h"
#include "rl_native.h"
#include "settings/settings.h"
#include "settings/shader_dir.h"
#include "show/show.h"

Mode SelectMode(const std::vector<std::u16string> &arguments) {
  if (arguments.size() <= 1) return Mode::SettingsWindow;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::u16string test = LowerCase(Trim(arguments[i]));
    if (Contains(test, u"/c")) return Mode::SettingsWindow;
    if (test != u"/s") return Mode::End;
  }
  return Mode::Show;
}

void ExitHook() {
  // The process is already ending: a refused line must not start a second end.
  TryConsoleLine(u"Here!");
}

int Main() {
  RegisterBuiltinFile(kSettingsFileName, defaultSettingsText);
  tSettings::fps = 0;
  tSettings::Runtime = 0;
  tSettings::ResDiv = 0;
  tSettings::path.clear();
  SeedRandom(MillisecondClock());
  shaderDir = ProgramFolder() + u"/shader/";
  AtExit(ExitHook);
  LoadSettings();

  // A close signal that came during start-up ends the process before any window opens; one that
  // comes from here on waits for the window, which takes it as its own close request.
  if (rl::CloseSignalPending()) EndProcess(0);
  switch (SelectMode(Arguments())) {
    case Mode::SettingsWindow:
      ShowSettingsDialog();
      EndProcess(0);
    case Mode::End:
      EndProcess(0);
    case Mode::Show:
      break;
  }
  RunShow();
  return 0;
}
