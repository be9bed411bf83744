#pragma once
// One frame's canvas operations, recorded in order and then run on one thread or, when the frame
// is heavy, on two: each thread draws every operation cut to its own band of rows. Every
// operation's pixels depend only on where they lie, not on the clip, so the picture is the one
// drawing the list on one thread makes, and no two threads write the same row.
//
// The calling thread has a budget of drawing time per frame. A frame expected to fit in it stays
// on that thread: sharing it would cost a wake-up and a second core for a frame that is quick
// anyway. A heavier one (a scene of swinging turned pictures, a panel fading in over a running
// game) is cut so that the calling thread draws its budget's worth of rows from the top and a
// helper thread, started on first need, the rest at the same time; past twice the budget each
// draws half. So a heavy frame takes about as long as a frame at the budget, not as long as its
// whole drawing. The time a frame is expected to take is its estimated work (pixels times a cost
// per pixel of each kind of operation) times how long recent frames took per unit of that kind's
// work (pictures that miss the caches, transparent stretches the canvas skips), measured.
// The pictures an operation names must stay as they are until `run` returns.
#include <cstdint>
#include <semaphore>
#include <thread>
#include <vector>

#include "engine/render/soft/SoftCanvas.h"

namespace engine::soft {

class DrawQueue {
public:
    DrawQueue();
    ~DrawQueue();
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    // The operations of SoftCanvas.h, recorded (vertices and indices are copied).
    void clear(const Clip& area, uint8_t r, uint8_t g, uint8_t b);
    void fill(const Clip& clip, float x0, float y0, float x1, float y1, Modulation color);
    void copy(const Clip& clip, const Image& image, float sx0, float sy0, float sx1, float sy1, float dx0, float dy0,
              float dx1, float dy1, bool flipX, bool flipY, Modulation mod, bool blend);
    void triangles(const Clip& clip, const Image* image, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);

    bool empty() const { return ops_.empty(); }
    // The recorded work: pixels times a cost per pixel of their kind, in about nanoseconds of one
    // core of the machine the costs were measured on.
    double work() const { return workTotal_; }
    // Seconds one thread is expected to take for the recorded work.
    double expectedSeconds() const;

    struct Cost {
        double seconds = 0;        // CPU time of the calling thread's share
        double helperSeconds = 0;  // CPU time of the helper's share (0 when not shared)
        bool shared = false;
    };
    // Draws everything recorded into `target` and empties the queue. `spent` is what the frame's
    // drawing already took on the calling thread (collecting the list, making texts): it comes
    // off the budget.
    Cost run(Target& target, double spent = 0);
    // Draws everything recorded, cut to rows [y0, y1); the queue stays as it is.
    void runRows(Target& target, int y0, int y1) const { runRows(target, y0, y1, nullptr); }
    // The row above which `share` (0 to 1) of the recorded work of rows [0, height) lies.
    int splitRow(int height, double share);
    void reset();

    // The calling thread's drawing budget per frame, in seconds: an eighth of a 60 Hz frame. 0
    // shares every frame (half and half), infinity none.
    double budget() const { return budget_; }
    void setBudget(double seconds) { budget_ = seconds; }
    static constexpr double kDefaultBudget = 1.0 / 60 / 8;

private:
    enum class Kind : uint8_t { Clear, Fill, Copy, Triangles };
    // How an operation's pixels cost: each has its own measured time per unit of work.
    enum Rate : uint8_t {
        kClearRate,
        kOpaqueFillRate,
        kBlendedFillRate,
        kStraightCopyRate,
        kBlendedCopyRate,
        kFadedCopyRate,
        kScaledCopyRate,
        kTexturedTrianglesRate,
        kSolidTrianglesRate,
        kRates
    };
    struct Op {
        Kind kind = Kind::Clear;
        uint8_t rate = kClearRate;
        bool flipX = false, flipY = false, blend = false;
        Modulation m;  // the clear's colour in r, g, b
        Clip clip;
        const Image* image = nullptr;
        float f[8] = {};  // fill: x0 y0 x1 y1; copy: sx0 sy0 sx1 sy1 dx0 dy0 dx1 dy1
        int first = 0, count = 0, vertexFirst = 0, vertexCount = 0;  // triangles: indices and vertices
        int row0 = 0, row1 = 0;                                      // rows it may touch
        float rowWork = 0;                                           // work per row among them
    };
    void add(Op& op, double x0, double y0, double x1, double y1, double pixels, Rate rate);
    // `seconds` (per rate, or null) gathers how long the operations of each rate took.
    void runRows(Target& target, int y0, int y1, double* seconds) const;
    void draw(const Op& op, Target& t, int y0, int y1) const;
    void helperLoop();
    void learn();

    std::vector<Op> ops_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<double> rowWork_;  // a difference array over rows, for the split
    double work_[kRates] = {}, workTotal_ = 0;
    double budget_ = kDefaultBudget;
    double secondsPerWork_[kRates];  // measured: recent frames' time per unit of each rate's work
    double mainSeconds_[kRates] = {}, helperRateSeconds_[kRates] = {};

    std::thread helper_;
    std::binary_semaphore go_{0}, done_{0};
    bool quit_ = false;
    Target* band_ = nullptr;
    int bandY0_ = 0, bandY1_ = 0;
    double helperSeconds_ = 0;
};

}  // namespace engine::soft
