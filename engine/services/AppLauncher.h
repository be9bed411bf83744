#pragma once
// Stand-in for the phone's package manager: starts another installed app by its package id.
// A desktop has no such apps, so every launch answers NotInstalled and callers fall back to the
// app's store page. Tests mark package ids as installed to drive the other branch; a launch of an
// installed id is recorded (and logged), nothing is started. Main thread only.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class AppLauncher : public Service {
public:
    enum class Result { Launched, NotInstalled, Failed };

    Result launch(const std::string& packageId);

    // For tests: which ids count as installed, and what a launch of one answers.
    void setInstalled(const std::string& packageId, bool installed);
    void setFailing(bool failing) { failing_ = failing; }
    const std::vector<std::string>& launched() const { return launched_; }

private:
    std::set<std::string> installed_;
    std::vector<std::string> launched_;
    bool failing_ = false;
};

}  // namespace engine
