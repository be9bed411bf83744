#pragma once
// What Zubby tells the engine about itself: store id, name, data folder, sorting layers and where
// its packaged resources, assets and content are.
#include "app/InstallLayout.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace zubby {

// Roots from the install layout found beside the executable, else the source tree.
engine::AppDescription appDescription(const InstallLayout* layout = nullptr);
// Runtime options with the description filled in (tests and benchmarks start from these).
engine::RuntimeOptions runtimeOptions(const InstallLayout* layout = nullptr);

}  // namespace zubby
