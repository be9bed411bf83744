#pragma once
// Prints the visible user interface as plain lines, for black-box checks of a build:
//   scene Menu level HOME1
//   ui Canvas/Menu/Play name=Play raycast=1 rect=860,120,200,200
// One line per active UI object (rectangle in screen pixels, origin bottom-left); raycast is 1 when
// the object has a graphic that takes pointer hits.
#include <string>

namespace zubby {

std::string dumpUi(const std::string& levelKey);

}  // namespace zubby
