#pragma once
// When to save a frame: the first drawn frame, then every `every` seconds of real run time
// (the headless clock counts 1/60 s per frame, so runs are repeatable), half a frame of slack.
#include <cstdint>
#include <string>

namespace engine {

class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(double every = 1.0) : every_(every > 0 ? every : 1.0) {}
    // True when a frame at time `now` (seconds) should be saved; advances the schedule.
    bool due(double now);
    // "frame_000123.png" for frame 123.
    static std::string fileName(int64_t frame);

private:
    double every_;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace engine
