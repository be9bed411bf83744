// What the settings records call into beyond their readers, standing in for the rest of the game
// (which the fuzz build does not compile).
#include "src/toolkit/Master.h"

namespace JRB::Common {

bool Master::IsAndroid() { return true; }

}  // namespace JRB::Common
