// The default shader and the table of shader locations, which the layer owns.
#pragma once

namespace rl {

void ShadersInit();   // builds the default shader; needs the context
void ShadersClose();  // releases the default shader and forgets every location table

}  // namespace rl
