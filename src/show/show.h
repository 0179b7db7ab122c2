// The show: the window over the monitors, the shaders and the frame loop.
#pragma once

// Returns when the show has left its frame loop; an end by input ends the process inside.
void RunShow();
