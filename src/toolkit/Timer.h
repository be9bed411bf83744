#pragma once
// Whole-second count-down run as a routine on a host component. Reports the seconds left once at
// the start and after every counted second; a pause is noticed at second boundaries and makes
// that second count only after the pause ends and one further full second passes. A destroyed or
// deactivated host ends the count-down without notifications.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace JRB::Common {

class Timer {
public:
    explicit Timer(engine::Component* host);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> OnStart;
    std::function<void(int)> OnTimeChange;
    std::function<void()> OnDone;
    bool PauseClock = false;
    bool IsRunning = false;

    void Start(int _time, bool isUsingUnScaleTime = false);
    void Stop(bool callDone);
    int CurrentTime() const { return currentTime; }

private:
    engine::Routine StartClockDownCorou(int _time, bool unscaled, uint64_t generation);

    engine::Ref<engine::Component> _host;
    engine::RoutineHandle _corou;
    int currentTime = 0;
    uint64_t generation_ = 0;
};

}  // namespace JRB::Common
