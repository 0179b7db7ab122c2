#include "show.h"

#include "base/console.h"
#include "base/process.h"

void RunShow() {
  WriteStandardError(u"Lumora2: the show is not built yet\n");
  EndProcess(3);
}
