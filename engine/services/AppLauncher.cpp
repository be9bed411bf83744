/*
 * Answers launches from a set of installed ids. An id outside the set gives NotInstalled even
 * while failing is set, and only successful launches join the launched list, repeats included.
 */
#include "engine/services/AppLauncher.h"

#include "engine/core/Log.h"

namespace engine {

AppLauncher::Result AppLauncher::launch(const std::string& packageId) {
    if (!installed_.count(packageId)) return Result::NotInstalled;
    if (failing_) {
        Log::warning("App launcher: starting " + packageId + " failed");
        return Result::Failed;
    }
    launched_.push_back(packageId);
    Log::info("App launcher: started " + packageId);
    return Result::Launched;
}

void AppLauncher::setInstalled(const std::string& packageId, bool installed) {
    if (installed)
        installed_.insert(packageId);
    else
        installed_.erase(packageId);
}

}  // namespace engine
