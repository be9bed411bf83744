#pragma once
// Start-up: fixes the frame rate, makes the persistent host, runs the authored set-up actions,
// waits for the analytics SDK's dependency check (at most kCheckTimeout seconds of real time
// once the check is running; a check that never answers or faults counts as failed), preloads
// the analytics and push services and loads the next scene. The time-out counts from the
// worker's start, not the request: a headless run steps frames far faster than a thread starts.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"

namespace JRB::Common {

class FirstSceneInit : public engine::Component {
public:
    static constexpr double kCheckTimeout = 10.0;

    std::string nextScene;        // empty: stay in the start-up scene
    engine::Multicast<> onSetup;  // authored set-up actions, raised once before the services start
    const engine::Multicast<>& OnSetup() const { return onSetup; }

    bool isDone() const { return _check->isDone.load(); }
    bool checkStarted() const { return _check->started.load(); }

    void onStart() override;

private:
    // Shared with the worker thread, which may answer after this component is gone.
    struct CheckState {
        std::atomic<bool> isDone{false};
        std::atomic<bool> started{false};
        std::atomic<bool> claimed{false};  // the answer or the time-out, whichever comes first
    };
    void InitFirebase();
    engine::Routine WaitInitDone();
    std::shared_ptr<CheckState> _check = std::make_shared<CheckState>();
};

}  // namespace JRB::Common
