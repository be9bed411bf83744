/*
 * Records a frame's drawing calls as a list of operations with an estimated cost, then plays the
 * list onto a target on the calling thread, or on it and a helper at once. The recording methods
 * all end in `add`, which works out the rows an operation may touch and its work. `run` compares
 * the expected time with what is left of the budget, picks a cut row if the frame is to be shared,
 * and feeds the measured times back into the estimate before it empties the list. Two semaphores
 * hand the list and the band fields between the threads, so the queue must not be recorded into
 * while `run` is going on.
 */
#include "engine/render/soft/DrawQueue.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/FrameStats.h"

namespace engine::soft {

namespace {

// Nanoseconds a pixel on one core, as whole autoplay runs measured each kind of operation on
// average (the starting point: each rate's time per unit is then measured as frames are drawn).
// In the order of the rates: clear, opaque and blended fill, straight, blended, faded and scaled
// copy, textured and solid triangles.
constexpr double kNanosPerPixel[] = {0.2, 0.33, 0.3, 0.4, 0.5, 0.75, 1.45, 3.8, 0.5};

// Rows [y0, y1) of the clip, or an empty clip.
Clip rowsOf(const Clip& c, int y0, int y1) {
    // Summed in 64 bits so that a clip reaching near INT_MAX does not wrap. A clip at y 10 with
    // height 50, cut to rows 40 to 100, becomes y 40 with height 20.
    const long long a = std::max<long long>(c.y, y0), b = std::min<long long>((long long)c.y + c.h, y1);
    if (b <= a || c.w <= 0) return {0, 0, 0, 0};
    return {c.x, int(a), c.w, int(b - a)};
}

bool finite(double v) { return std::isfinite(v); }

// A rate with less work than this in a frame (a few small pictures) does not teach its time per
// unit: the calls around the pixels would weigh in it.
constexpr double kLearnWork = 2e4;

}  // namespace

// Work is counted in nanoseconds, so 1e-9 seconds per unit takes the cost table at its word until
// `learn` has measured something. The assertion keeps that table as long as the list of rates that
// indexes it.
DrawQueue::DrawQueue() {
    static_assert(sizeof kNanosPerPixel / sizeof kNanosPerPixel[0] == kRates);
    std::fill(std::begin(secondsPerWork_), std::end(secondsPerWork_), 1e-9);
    ops_.reserve(512);
    vertices_.reserve(1024);
    indices_.reserve(1536);
}

// `quit_` is set before the release, so the helper sees it as soon as it wakes. No band can be in
// progress here, because `run` waits for the helper before it returns.
DrawQueue::~DrawQueue() {
    if (helper_.joinable()) {
        quit_ = true;
        go_.release();
        helper_.join();
    }
}

void DrawQueue::add(Op& op, double x0, double y0, double x1, double y1, double pixels, Rate rate) {
    op.rate = rate;
    // The rectangle the operation may touch, cut to its clip; its work spread evenly over its rows.
    const double cx0 = std::max(x0, double(op.clip.x)), cx1 = std::min(x1, double(op.clip.x) + op.clip.w);
    const double cy0 = std::max(y0, double(op.clip.y)), cy1 = std::min(y1, double(op.clip.y) + op.clip.h);
    // The comparisons are negated so that NaN counts as empty too. Rows 0 to 0 make `draw` and the
    // timed `runRows` pass over the operation.
    if (!(cx1 > cx0) || !(cy1 > cy0) || !finite(cx0) || !finite(cx1) || !finite(cy0) || !finite(cy1)) {
        op.row0 = op.row1 = 0;  // draws nothing; recorded anyway, the canvas decides
    } else {
        op.row0 = int(std::floor(cy0));
        op.row1 = int(std::ceil(cy1));
        const double shown = (cx1 - cx0) * (cy1 - cy0) / std::max(1.0, (x1 - x0) * (y1 - y0));
        // An opaque fill of 100 x 50 pixels, wholly visible, is 5000 * 0.33 = 1650 units, or 33
        // for each of its 50 rows. If the clip hides half of it, `shown` is 0.5 and the work
        // halves.
        const double w = std::min(pixels, (x1 - x0) * (y1 - y0)) * std::min(1.0, shown) * kNanosPerPixel[rate];
        op.rowWork = float(w / std::max(1, op.row1 - op.row0));
        work_[rate] += w;
        workTotal_ += w;
    }
    ops_.push_back(op);
}

void DrawQueue::clear(const Clip& area, uint8_t r, uint8_t g, uint8_t b) {
    Op op;
    op.kind = Kind::Clear;
    op.clip = area;
    op.m = {r, g, b, 255};
    const double x0 = area.x, y0 = area.y, x1 = x0 + area.w, y1 = y0 + area.h;
    add(op, x0, y0, x1, y1, (x1 - x0) * (y1 - y0), kClearRate);
}

void DrawQueue::fill(const Clip& clip, float x0, float y0, float x1, float y1, Modulation color) {
    Op op;
    op.kind = Kind::Fill;
    op.clip = clip;
    op.m = color;
    op.f[0] = x0, op.f[1] = y0, op.f[2] = x1, op.f[3] = y1;
    const double a = std::min(x0, x1), b = std::max(x0, x1), c = std::min(y0, y1), d = std::max(y0, y1);
    add(op, a, c, b, d, (b - a) * (d - c), color.a == 255 ? kOpaqueFillRate : kBlendedFillRate);
}

void DrawQueue::copy(const Clip& clip, const Image& image, float sx0, float sy0, float sx1, float sy1, float dx0,
                     float dy0, float dx1, float dy1, bool flipX, bool flipY, Modulation mod, bool blend) {
    Op op;
    op.kind = Kind::Copy;
    op.clip = clip;
    op.image = &image;
    op.m = mod;
    op.flipX = flipX;
    op.flipY = flipY;
    op.blend = blend;
    const float f[8] = {sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1};
    std::copy(f, f + 8, op.f);
    // The same tolerance of a thousandth by which the canvas chooses its 1:1 path, so the rate
    // matches the loop that will run. 100 source pixels onto 100.05 count as straight, onto 101 as
    // scaled.
    const bool straight = std::fabs((double(sx1) - sx0) - (double(dx1) - dx0)) < 1e-3 * std::fabs(double(dx1) - dx0) &&
                          std::fabs((double(sy1) - sy0) - (double(dy1) - dy0)) < 1e-3 * std::fabs(double(dy1) - dy0);
    const bool faded = mod.a != 255 || mod.r != 255 || mod.g != 255 || mod.b != 255;
    const Rate rate = !straight ? kScaledCopyRate
                      : faded   ? kFadedCopyRate
                      : blend   ? kBlendedCopyRate
                                : kStraightCopyRate;
    add(op, dx0, dy0, dx1, dy1, (double(dx1) - dx0) * (double(dy1) - dy0), rate);
}

void DrawQueue::triangles(const Clip& clip, const Image* image, const Vertex* vertices, int vertexCount,
                          const int* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
    Op op;
    op.kind = Kind::Triangles;
    op.clip = clip;
    op.image = image;
    // Offsets, not pointers, since the vectors may move as they grow. The indices stay relative to
    // the operation's own vertices, and `draw` adds the offset.
    op.vertexFirst = int(vertices_.size());
    op.vertexCount = vertexCount;
    op.first = int(indices_.size());
    op.count = indexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, area = 0;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        if (!finite(v.x) || !finite(v.y)) continue;
        x0 = std::min(x0, double(v.x)), x1 = std::max(x1, double(v.x));
        y0 = std::min(y0, double(v.y)), y1 = std::max(y1, double(v.y));
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The canvas skips triangles with indices out of range, so they add no area here.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        const Vertex &p = vertices[a], &q = vertices[b], &r = vertices[c];
        const double twice = (double(q.x) - p.x) * (double(r.y) - p.y) - (double(q.y) - p.y) * (double(r.x) - p.x);
        if (finite(twice)) area += std::fabs(twice) / 2;
    }
    add(op, x0, y0, x1, y1, area, image ? kTexturedTrianglesRate : kSolidTrianglesRate);
}

// Only the clip is narrowed to the band; the coordinates are passed whole, so scaling and texture
// positions come out the same in either band.
void DrawQueue::draw(const Op& op, Target& t, int y0, int y1) const {
    if (op.row1 <= y0 || op.row0 >= y1) return;
    const Clip c = rowsOf(op.clip, y0, y1);
    if (c.h <= 0) return;
    const float* f = op.f;
    switch (op.kind) {
        case Kind::Clear:
            soft::clear(t, c, op.m.r, op.m.g, op.m.b);
            break;
        case Kind::Fill:
            soft::fill(t, c, f[0], f[1], f[2], f[3], op.m);
            break;
        case Kind::Copy:
            soft::copy(t, c, *op.image, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], op.flipX, op.flipY, op.m,
                       op.blend);
            break;
        case Kind::Triangles:
            soft::triangles(t, c, op.image, vertices_.data() + op.vertexFirst, op.vertexCount,
                            indices_.data() + op.first, op.count);
            break;
    }
}

void DrawQueue::runRows(Target& target, int y0, int y1, double* seconds) const {
    if (!seconds) {
        for (const Op& op : ops_) draw(op, target, y0, y1);
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point before = Clock::now();
    for (const Op& op : ops_) {
        if (op.row1 <= y0 || op.row0 >= y1) continue;
        draw(op, target, y0, y1);
        // The end of one operation is the start of the next, which takes a single clock reading
        // per operation drawn.
        const Clock::time_point after = Clock::now();
        seconds[op.rate] += std::chrono::duration<double>(after - before).count();
        before = after;
    }
}

double DrawQueue::expectedSeconds() const {
    double s = 0;
    for (int r = 0; r < kRates; ++r) s += work_[r] * secondsPerWork_[r];
    return s;
}

// Each operation adds its cost per row at its first row and takes it off after its last; a running
// sum then gives the cost of every row without visiting each row of each operation. With even work
// over 4 rows and a share of 0.5, the sum reaches half after row 1 and the cut is 2.
int DrawQueue::splitRow(int height, double share) {
    if (height <= 1) return 0;
    // One entry more than there are rows, for operations that end at the bottom edge.
    rowWork_.assign(size_t(height) + 1, 0.0);
    for (const Op& op : ops_) {
        const int a = std::clamp(op.row0, 0, height), b = std::clamp(op.row1, 0, height);
        if (b <= a) continue;
        const double perRow = op.rowWork * secondsPerWork_[op.rate] * 1e9;
        rowWork_[size_t(a)] += perRow;
        rowWork_[size_t(b)] -= perRow;
    }
    double perRow = 0, total = 0;
    for (int y = 0; y < height; ++y) total += (perRow += rowWork_[size_t(y)]);
    perRow = 0;
    double above = 0;
    for (int y = 0; y < height; ++y) {
        above += (perRow += rowWork_[size_t(y)]);
        // Held inside [1, height - 1] so that both threads get at least one row.
        if (above >= total * share) return std::clamp(y + 1, 1, height - 1);
    }
    return height - 1;
}

void DrawQueue::reset() {
    ops_.clear();
    vertices_.clear();
    indices_.clear();
    std::fill(std::begin(work_), std::end(work_), 0.0);
    workTotal_ = 0;
}

DrawQueue::Cost DrawQueue::run(Target& target, double spent) {
    Cost cost;
    const double start = threadCpuSeconds();
    const double expected = expectedSeconds(), left = std::max(0.0, budget_ - std::max(0.0, spent));
    if (expected > left && target.height >= 2 && !ops_.empty()) {
        if (!helper_.joinable()) {
            try {
                helper_ = std::thread([this] { helperLoop(); });
            } catch (const std::system_error& e) {
                Log::warning(std::string("Drawing: no second thread, every frame is drawn on one (") + e.what() + ")");
                // An infinite budget keeps later frames from trying to start the thread again;
                // this frame falls through to drawing on one thread.
                budget_ = INFINITY;
            }
        }
        if (helper_.joinable()) {
            // What is left of the budget from the top, the rest below; half each past twice that.
            const double share = expected > 2 * left ? 0.5 : left / expected;
            const int cut = splitRow(target.height, share);
            band_ = &target;
            bandY0_ = cut;
            bandY1_ = target.height;
            std::fill(std::begin(mainSeconds_), std::end(mainSeconds_), 0.0);
            // The band fields must be written before this release, as the helper reads them once
            // it wakes.
            go_.release();
            runRows(target, 0, cut, mainSeconds_);
            cost.seconds = threadCpuSeconds() - start;
            // The helper's times may be read, and the list emptied, only after this. The calling
            // thread's own cost is taken before the wait.
            done_.acquire();
            cost.helperSeconds = helperSeconds_;
            cost.shared = true;
            for (int r = 0; r < kRates; ++r) mainSeconds_[r] += helperRateSeconds_[r];
            // `learn` divides by the recorded work, so it has to come before `reset` clears it.
            // The times of both threads were added up first, because the work covers both bands.
            learn();
            reset();
            return cost;
        }
    }
    std::fill(std::begin(mainSeconds_), std::end(mainSeconds_), 0.0);
    runRows(target, 0, target.height, mainSeconds_);
    cost.seconds = threadCpuSeconds() - start;
    learn();
    reset();
    return cost;
}

// Moves each rate a fifth of the way to what this frame measured, so one odd frame shifts the
// estimate only a little: from 1e-9 with a measured 2e-9 it goes to 1.2e-9. The clamp bounds what
// a single measurement can claim, and rates with too little work keep their old value.
void DrawQueue::learn() {
    for (int r = 0; r < kRates; ++r) {
        if (work_[r] < kLearnWork) continue;
        const double perWork = std::clamp(mainSeconds_[r] / work_[r], 1e-11, 1e-7);
        secondsPerWork_[r] += (perWork - secondsPerWork_[r]) * 0.2;
    }
}

void DrawQueue::helperLoop() {
    for (;;) {
        go_.acquire();
        if (quit_) return;
        const double start = threadCpuSeconds();
        std::fill(std::begin(helperRateSeconds_), std::end(helperRateSeconds_), 0.0);
        runRows(*band_, bandY0_, bandY1_, helperRateSeconds_);
        // Written before `done_` is released, which is what lets `run` read it without a lock.
        helperSeconds_ = threadCpuSeconds() - start;
        done_.release();
    }
}

}  // namespace engine::soft
