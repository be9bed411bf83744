#pragma once
// Multicast moved to engine/core (scenes and animation states use it too).
#include "engine/core/Multicast.h"
