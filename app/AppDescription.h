#pragma once
// What Zubby tells the engine about itself: store id, name, data folder, sorting layers and where
// its packaged resources and assets are.
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace zubby {

engine::AppDescription appDescription();
// Runtime options with the description filled in (tests and benchmarks start from these).
engine::RuntimeOptions runtimeOptions();

}  // namespace zubby
