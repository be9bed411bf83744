// The software canvas: clears, fills, copies and triangles on 32-bit pixels. See SoftCanvas.h.
//
// Every operation first works out, in double precision and once per row or column, which
// destination pixels it covers and which source pixels feed them; the per-pixel loops then only
// load, weigh, blend and store. The loops exist twice: SSE2 (two or four pixels at a time) and a
// scalar form that computes bit for bit the same result, used for row tails and other CPUs.
//
// Fixed point: colours are 8 bits; filtered values carry 8 more bits of fraction ("8.8") until
// the one rounding before the blend. Filter and modulation weights are 16-bit fractions applied
// as (a * w) >> 16, the operation SSE2 does on eight channels at once (pmulhuw).
#include "engine/render/soft/SoftCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// The part of the clip inside the target; empty when either is.
Clip bounded(const Target& t, const Clip& c) {
    // 64-bit sums: a clip near INT_MAX must not wrap.
    const long long x0 = std::max(0LL, (long long)c.x), y0 = std::max(0LL, (long long)c.y);
    const long long x1 = std::min((long long)t.width, (long long)c.x + c.w);
    const long long y1 = std::min((long long)t.height, (long long)c.y + c.h);
    if (!t.pixels || x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// `v` held inside [lo, hi] as an integer; not a number gives lo.
int clampToInt(double v, int lo, int hi) {
    if (!(v > double(lo))) return lo;
    if (v > double(hi)) return hi;
    return int(v);
}

// The first pixel whose centre lies at or after `v`, held inside [lo, hi] (NaN gives lo).
int firstCenter(double v, int lo, int hi) { return clampToInt(std::ceil(v - 0.5), lo, hi); }

inline uint32_t mul255(uint32_t a, uint32_t b) {
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// a * b / 255, rounded (exact for a, b <= 255).
inline uint32_t div255(uint32_t t) {
    t += 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t mulhi(uint32_t a, uint32_t w) { return (a * w) >> 16; }

// A modulation as 16-bit factors per channel (B, G, R, A: the order of the bytes in memory):
// a premultiplied channel becomes channel * colour * alpha, alpha becomes alpha * alpha.
struct Factors {
    uint16_t f[4] = {65535, 65535, 65535, 65535};
    bool identity = true;

    explicit Factors(const Modulation& m) {
        identity = m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
        const uint32_t ch[3] = {m.b, m.g, m.r};
        for (int k = 0; k < 3; ++k)
            f[k] = uint16_t(std::min<uint64_t>(65535, (uint64_t(ch[k] * m.a) * 65536u + 32512u) / 65025u));
        f[3] = uint16_t(std::min<uint32_t>(65535, (uint32_t(m.a) * 65536u + 127u) / 255u));
    }
};

// One pixel's channels in 8.8 (B, G, R, A).
struct Wide {
    uint32_t c[4];
};

inline Wide widen(uint32_t p) {
    return {{(p & 255) << 8, ((p >> 8) & 255) << 8, ((p >> 16) & 255) << 8, (p >> 24) << 8}};
}

inline Wide lerpWide(const Wide& a, const Wide& b, uint32_t w) {
    Wide r;
    for (int k = 0; k < 4; ++k) r.c[k] = mulhi(a.c[k], 65535 - w) + mulhi(b.c[k], w);
    return r;
}

// 8.8 channels to a premultiplied pixel, modulated on the way.
inline uint32_t narrow(const Wide& v, const Factors& f) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const uint32_t x = f.identity ? v.c[k] : mulhi(v.c[k], f.f[k]);
        out |= ((x + 128) >> 8) << (8 * k);
    }
    return out;
}

inline uint32_t modulate(uint32_t s, const Factors& f) { return f.identity ? s : narrow(widen(s), f); }

// Premultiplied `s` over `d`; the result is opaque.
inline uint32_t over(uint32_t d, uint32_t s) {
    const uint32_t ia = 255 - (s >> 24);
    if (ia == 255) return d;
    if (ia == 0) return s | kOpaque;
    const uint32_t r = ((s >> 16) & 255) + div255(((d >> 16) & 255) * ia);
    const uint32_t g = ((s >> 8) & 255) + div255(((d >> 8) & 255) * ia);
    const uint32_t b = (s & 255) + div255((d & 255) * ia);
    return kOpaque | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
}

// Scratch space kept per thread, grown once and reused: no allocation per call.
template <class T>
T* scratch(std::vector<T>& v, size_t n) {
    if (v.size() < n) v.resize(n);
    return v.data();
}
thread_local std::vector<uint32_t> tRow, tZeros;
thread_local std::vector<uint64_t> tWide, tWeights;
thread_local std::vector<int32_t> tColumns, tTapA, tTapB;

#if defined(__SSE2__)
inline __m128i load2(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline void store2(uint32_t* p, __m128i v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v); }
inline __m128i load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i loadWide(const uint64_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

inline __m128i div255x(__m128i t) {
    t = _mm_add_epi16(t, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels in 16-bit lanes: s + d * (255 - alpha(s)) / 255.
inline __m128i over16(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(s, div255x(_mm_mullo_epi16(d, ia)));
}

// Two pixels in 8.8 lanes to 8-bit lanes, modulated on the way.
inline __m128i narrow16(__m128i v, bool identity, __m128i f) {
    if (!identity) v = _mm_mulhi_epu16(v, f);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_set1_epi16(128)), 8);
}

inline __m128i factorsOf(const Factors& f) {
    return _mm_set_epi16(short(f.f[3]), short(f.f[2]), short(f.f[1]), short(f.f[0]), short(f.f[3]), short(f.f[2]),
                         short(f.f[1]), short(f.f[0]));
}

// Four source pixels (8-bit, premultiplied) modulated and blended over four target pixels.
inline __m128i blend4(__m128i s, __m128i d, bool identity, __m128i f) {
    const __m128i z = _mm_setzero_si128();
    __m128i slo = _mm_unpacklo_epi8(s, z), shi = _mm_unpackhi_epi8(s, z);
    if (!identity) {
        slo = narrow16(_mm_slli_epi16(slo, 8), false, f);
        shi = narrow16(_mm_slli_epi16(shi, 8), false, f);
    }
    const __m128i lo = over16(slo, _mm_unpacklo_epi8(d, z)), hi = over16(shi, _mm_unpackhi_epi8(d, z));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(kOpaque)));
}
#endif

// One row of a 1:1 copy: n source pixels over (or onto) n target pixels.
void blendRow(uint32_t* d, const uint32_t* s, int n, const Factors& f) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i fv = factorsOf(f), amask = _mm_set1_epi32(int(kOpaque)), z = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = load4(s + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, z)) == 0xFFFF) continue;  // all transparent
        if (f.identity && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, amask), amask)) == 0xFFFF) {
            store4(d + i, sv);  // all opaque
            continue;
        }
        store4(d + i, blend4(sv, load4(d + i), f.identity, fv));
    }
#endif
    for (; i < n; ++i)
        if (s[i]) d[i] = over(d[i], modulate(s[i], f));
}

// Operations writing this many pixels without reading them store past the caches: the target
// does not fit in them anyway, and a store that misses would read the line first.
constexpr long long kStreamPixels = 1 << 18;

// n pixels of `s` (or the value `v` when `s` is null) to `d`; with `stream`, past the caches.
void storeRow(uint32_t* d, const uint32_t* s, uint32_t v, int n, bool stream) {
#if defined(__SSE2__)
    if (stream) {
        int i = 0;
        for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15); ++i) d[i] = s ? s[i] : v;
        const __m128i vv = _mm_set1_epi32(int(v));
        for (; i + 4 <= n; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), s ? load4(s + i) : vv);
        for (; i < n; ++i) d[i] = s ? s[i] : v;
        return;
    }
#else
    (void)stream;
#endif
    if (s) std::memcpy(d, s, size_t(n) * 4);
    else std::fill_n(d, n, v);
}

void storesDone(bool stream) {
#if defined(__SSE2__)
    if (stream) _mm_sfence();
#else
    (void)stream;
#endif
}

void replaceRow(uint32_t* d, const uint32_t* s, int n, const Factors& f, bool sourceOpaque, bool stream = false) {
    if (f.identity && sourceOpaque) {
        storeRow(d, s, 0, n, stream);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i fv = factorsOf(f), amask = _mm_set1_epi32(int(kOpaque)), z = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i sv = load4(s + i);
        if (!f.identity) {
            const __m128i lo = narrow16(_mm_unpacklo_epi8(z, sv), false, fv);
            const __m128i hi = narrow16(_mm_unpackhi_epi8(z, sv), false, fv);
            sv = _mm_packus_epi16(lo, hi);
        }
        store4(d + i, _mm_or_si128(sv, amask));
    }
#endif
    for (; i < n; ++i) d[i] = modulate(s[i], f) | kOpaque;
}

// A premultiplied colour over n pixels.
void fillRow(uint32_t* d, int n, uint32_t s) {
    if (s >> 24 == 255) {
        std::fill_n(d, n, s | kOpaque);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(s)), z);
    const __m128i amask = _mm_set1_epi32(int(kOpaque));
    for (; i + 4 <= n; i += 4) {
        const __m128i dv = load4(d + i);
        const __m128i lo = over16(s16, _mm_unpacklo_epi8(dv, z)), hi = over16(s16, _mm_unpackhi_epi8(dv, z));
        store4(d + i, _mm_or_si128(_mm_packus_epi16(lo, hi), amask));
    }
#endif
    for (; i < n; ++i) d[i] = over(d[i], s);
}

// A box row of the picture, or null outside the box.
inline const uint32_t* boxRow(const Image& img, int y) {
    const PixelBox& b = img.box();
    const unsigned r = unsigned(y - b.y);
    return r < unsigned(b.h) ? img.row(int(r)) : nullptr;
}

// Where a destination pixel's centre falls in the source (picture pixels), per axis.
struct Axis {
    double d0, s0, s1, k;
    bool flip;
    double at(int x) const {
        const double f = (double(x) + 0.5 - d0) * k;
        return flip ? s1 - f : s0 + f;
    }
};

// A bilinear tap pair along one axis: taps a and b (held in the tap range) and b's 16-bit weight.
struct Taps {
    int a, b;
    uint32_t w;
};

Taps tapsAt(double f, int lo, int hi) {
    f -= 0.5;
    double fl = std::floor(f);
    if (!(fl > -1e9)) fl = -1e9;
    if (fl > 1e9) fl = 1e9;
    const int i = int(fl);
    uint32_t w = uint32_t(std::lround((f - fl) * 65536.0));
    int ia = i;
    if (w >= 65536) {
        ia = i + 1;
        w = 0;
    }
    return {std::clamp(ia, lo, hi - 1), std::clamp(ia + 1, lo, hi - 1), w};
}

struct CopyJob {
    Target* t;
    const Image* img;
    int px0, px1, py0, py1;  // destination pixels covered
    int tx0, tx1, ty0, ty1;  // source taps allowed
    Axis ax, ay;
    bool blend;
    Factors f;
};

// 1:1 copies: each destination pixel takes the source pixel its centre falls in.
void copyExact(const CopyJob& j) {
    const Image& img = *j.img;
    const PixelBox& box = img.box();
    const int n = j.px1 - j.px0;
    auto column = [&](int x) { return std::floor(j.ax.at(x)); };
    // A constant offset when the first and last columns are exactly n - 1 apart and in range: the
    // mapping moves in steps of 0, 1 or 2 that then must all be 1.
    const double c0 = column(j.px0), c1 = column(j.px1 - 1);
    const bool straight = !j.ax.flip && c1 - c0 == n - 1 && c0 >= j.tx0 && c1 <= j.tx1 - 1;
    int* cols = nullptr;
    uint32_t* gathered = nullptr;
    if (!straight) {
        cols = scratch(tColumns, size_t(n));
        gathered = scratch(tRow, size_t(n));
        for (int i = 0; i < n; ++i) cols[i] = clampToInt(column(j.px0 + i), j.tx0, j.tx1 - 1) - box.x;
    }
    const bool opaque = img.opaque();
    const bool stream = !j.blend && opaque && j.f.identity && straight && (long long)n * (j.py1 - j.py0) >= kStreamPixels;
    for (int y = j.py0; y < j.py1; ++y) {
        uint32_t* row = j.t->pixels + size_t(y) * size_t(j.t->pitch);
        const int sy = clampToInt(std::floor(j.ay.at(y)), j.ty0, j.ty1 - 1);
        const uint32_t* src = boxRow(img, sy);
        if (!src) {
            if (!j.blend) std::fill_n(row + j.px0, n, kOpaque);
            continue;
        }
        if (straight) {
            // Source column of destination x is x + off; visible source pixels lie in the span.
            const int off = int(c0) - j.px0 - box.x;  // box column of destination x is x + off
            const int by = sy - box.y;
            int lo = j.blend ? img.spanStart(by) : 0, hi = j.blend ? img.spanEnd(by) : box.w;
            const int x0 = std::max(j.px0, lo - off), x1 = std::min(j.px1, hi - off);
            if (!j.blend) {
                std::fill_n(row + j.px0, std::max(0, std::min(x0, j.px1) - j.px0), kOpaque);
                std::fill_n(row + std::max(x1, j.px0), std::max(0, j.px1 - std::max(x1, j.px0)), kOpaque);
            }
            if (x1 <= x0) continue;
            if (j.blend) blendRow(row + x0, src + x0 + off, x1 - x0, j.f);
            else replaceRow(row + x0, src + x0 + off, x1 - x0, j.f, opaque, stream);
            continue;
        }
        for (int i = 0; i < n; ++i) gathered[i] = unsigned(cols[i]) < unsigned(box.w) ? src[cols[i]] : 0;
        if (j.blend) blendRow(row + j.px0, gathered, n, j.f);
        else replaceRow(row + j.px0, gathered, n, j.f, false);
    }
    storesDone(stream);
}

// Vertical pass of a scaled copy: for each listed source column (contiguous from `first`, or
// from `list`), the two source rows weighed by `w`, as 8.8 channels.
void verticalPass(uint64_t* out, int count, int first, const int* list, const uint32_t* ra, const uint32_t* rb,
                  uint32_t w, int boxX, int boxW) {
    // Columns outside the box read transparent.
    auto one = [&](int col) -> uint64_t {
        const unsigned c = unsigned(col - boxX);
        if (c >= unsigned(boxW)) return 0;
        const Wide v = w ? lerpWide(widen(ra[c]), widen(rb[c]), w) : widen(ra[c]);
        return uint64_t(v.c[0]) | uint64_t(v.c[1]) << 16 | uint64_t(v.c[2]) << 32 | uint64_t(v.c[3]) << 48;
    };
    if (list) {
        for (int k = 0; k < count; ++k) out[k] = one(list[k]);
        return;
    }
    // Contiguous: zero outside the box, the box part in bulk.
    const int in0 = std::clamp(boxX - first, 0, count), in1 = std::clamp(boxX + boxW - first, in0, count);
    std::fill_n(out, in0, 0);
    std::fill_n(out + in1, count - in1, 0);
    int k = in0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(short(w)), wa = _mm_set1_epi16(short(65535 - w));
    const int shift = first - boxX;  // box column of out[k] is k + shift
    if (w) {
        for (; k + 2 <= in1; k += 2) {
            const __m128i va = _mm_unpacklo_epi8(z, load2(ra + (k + shift)));
            const __m128i vb = _mm_unpacklo_epi8(z, load2(rb + (k + shift)));
            const __m128i v = _mm_add_epi16(_mm_mulhi_epu16(va, wa), _mm_mulhi_epu16(vb, wb));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), v);
        }
    } else {
        for (; k + 2 <= in1; k += 2)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_unpacklo_epi8(z, load2(ra + (k + shift))));
    }
#endif
    for (; k < in1; ++k) out[k] = one(first + k);
}

// Scaled copies: bilinear, the vertical pass per row into 8.8 scratch, then the horizontal one.
void copyScaled(const CopyJob& j) {
    const Image& img = *j.img;
    const PixelBox& box = img.box();
    const int n = j.px1 - j.px0;
    int* tapA = scratch(tTapA, size_t(n) + 1);
    int* tapB = scratch(tTapB, size_t(n) + 1);
    uint64_t* weights = scratch(tWeights, size_t(n) + 1);
    int lo = j.tx1, hi = j.tx0;
    for (int i = 0; i < n; ++i) {
        const Taps t = tapsAt(j.ax.at(j.px0 + i), j.tx0, j.tx1);
        tapA[i] = t.a;
        tapB[i] = t.b;
        weights[i] = uint64_t(t.w) * 0x0001000100010001ull;
        lo = std::min({lo, t.a, t.b});
        hi = std::max({hi, t.a + 1, t.b + 1});
    }
    tapA[n] = tapA[n - 1];  // the pair loop may read one past the end
    tapB[n] = tapB[n - 1];
    weights[n] = 0;
    // Upscaled or near 1:1, the vertical pass covers the source columns once; scaled down a lot,
    // only the columns the taps use.
    const bool listed = hi - lo > 2 * n + 2;
    int* list = nullptr;
    int count = hi - lo;
    if (listed) {
        count = 2 * n;
        list = scratch(tColumns, size_t(count));
        for (int i = 0; i < n; ++i) {
            list[2 * i] = tapA[i];
            list[2 * i + 1] = tapB[i];
            tapA[i] = 2 * i;
            tapB[i] = 2 * i + 1;
        }
        tapA[n] = tapA[n - 1];
        tapB[n] = tapB[n - 1];
    } else {
        for (int i = 0; i <= n; ++i) {
            tapA[i] -= lo;
            tapB[i] -= lo;
        }
    }
    uint64_t* wide = scratch(tWide, size_t(count) + 1);
    const uint32_t* zeros = scratch(tZeros, size_t(box.w));
    const bool identity = j.f.identity;
#if defined(__SSE2__)
    const __m128i fv = factorsOf(j.f), z = _mm_setzero_si128(), ones = _mm_set1_epi32(-1);
    const __m128i amask = _mm_set1_epi32(int(kOpaque));
#endif
    for (int y = j.py0; y < j.py1; ++y) {
        uint32_t* row = j.t->pixels + size_t(y) * size_t(j.t->pitch) + j.px0;
        const Taps ty = tapsAt(j.ay.at(y), j.ty0, j.ty1);
        const uint32_t* ra = boxRow(img, ty.a);
        const uint32_t* rb = boxRow(img, ty.b);
        if (!ra && !rb) {
            if (!j.blend) std::fill_n(row, n, kOpaque);
            continue;
        }
        uint32_t w = ty.w;
        if (ty.a == ty.b) w = 0;
        // Only the columns visible in either row need the vertical pass.
        int s0 = box.w, s1 = 0;
        if (ra) {
            s0 = img.spanStart(ty.a - box.y);
            s1 = img.spanEnd(ty.a - box.y);
        }
        if (rb && w && rb != ra) {
            const int b0 = img.spanStart(ty.b - box.y), b1 = img.spanEnd(ty.b - box.y);
            if (b1 > b0) {
                s0 = s1 > s0 ? std::min(s0, b0) : b0;
                s1 = std::max(s1, b1);
            }
        }
        if (s1 <= s0) {
            if (!j.blend) std::fill_n(row, n, kOpaque);
            continue;
        }
        if (!ra) ra = zeros;
        if (!rb) rb = zeros;
        verticalPass(wide, count, lo, list, ra + s0, rb + s0, w, box.x + s0, s1 - s0);
        int i = 0, end = n;
        if (j.blend && !list) {
            // Destination pixels whose taps both miss the visible columns stay as they are.
            // Taps run monotonically (backwards when mirrored) and b is a or the one after it,
            // so those pixels are a run at each end: found by bisection.
            const int k0 = box.x + s0 - lo, k1 = box.x + s1 - lo;
            auto firstFalse = [](int a, int b, auto&& pred) {
                while (a < b) {
                    const int mid = a + (b - a) / 2;
                    if (pred(mid)) a = mid + 1;
                    else b = mid;
                }
                return a;
            };
            if (!j.ax.flip) {
                i = firstFalse(0, n, [&](int k) { return tapB[k] < k0; });
                end = firstFalse(i, n, [&](int k) { return tapA[k] < k1; });
            } else {
                i = firstFalse(0, n, [&](int k) { return tapA[k] >= k1; });
                end = firstFalse(i, n, [&](int k) { return tapB[k] >= k0; });
            }
        }
#if defined(__SSE2__)
        for (; i + 2 <= end; i += 2) {
            const __m128i l = _mm_unpacklo_epi64(loadWide(wide + tapA[i]), loadWide(wide + tapA[i + 1]));
            const __m128i r = _mm_unpacklo_epi64(loadWide(wide + tapB[i]), loadWide(wide + tapB[i + 1]));
            const __m128i wr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i));
            const __m128i v = _mm_add_epi16(_mm_mulhi_epu16(l, _mm_xor_si128(wr, ones)), _mm_mulhi_epu16(r, wr));
            const __m128i s = narrow16(v, identity, fv);
            if (j.blend) {
                if (_mm_movemask_epi8(_mm_cmpeq_epi16(s, z)) == 0xFFFF) continue;
                const __m128i o = over16(s, _mm_unpacklo_epi8(load2(row + i), z));
                store2(row + i, _mm_or_si128(_mm_packus_epi16(o, o), amask));
            } else {
                store2(row + i, _mm_or_si128(_mm_packus_epi16(s, s), amask));
            }
        }
#endif
        for (; i < end; ++i) {
            auto unpack = [](uint64_t v) {
                return Wide{{uint32_t(v & 0xFFFF), uint32_t((v >> 16) & 0xFFFF), uint32_t((v >> 32) & 0xFFFF),
                             uint32_t(v >> 48)}};
            };
            const uint32_t s =
                narrow(lerpWide(unpack(wide[tapA[i]]), unpack(wide[tapB[i]]), uint32_t(weights[i] & 0xFFFF)), j.f);
            row[i] = j.blend ? (s ? over(row[i], s) : row[i]) : s | kOpaque;
        }
    }
}

bool finite(float v) { return std::isfinite(v); }

// ---------------------------------------------------------------------------------------------
// Triangles

struct TriVertex {
    double x, y;
};

// Where an edge (a above b, by y then x) crosses the row whose centre is at `cy`. The same two
// endpoints give the same value bit for bit, whichever triangle the edge belongs to, so
// neighbours agree on every pixel along it.
inline double edgeX(const TriVertex& a, const TriVertex& b, double cy) {
    return a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
}

// A texture coordinate plane in texel units (minus the half texel of bilinear taps).
struct Plane {
    double at0, dx, dy, x0, y0;
    double at(double x, double y) const { return at0 + dx * (x - x0) + dy * (y - y0); }
};

// Values beyond any picture size, kept finite and far from 64-bit overflow in 16.16.
inline int64_t fixed16(double v, double limit) {
    if (!(v > -limit)) v = -limit;
    if (v > limit) v = limit;
    return int64_t(std::llround(v * 65536.0));
}

struct Sampler {
    const Image* img;
    int w, h, bx, by, bw, bh;

    // The premultiplied 8.8 bilinear sample at 16.16 texel coordinates (taps held in the picture).
    inline void taps(int64_t u, int64_t v, uint32_t p[4], uint32_t& wx, uint32_t& wy) const {
        const int64_t iu = std::clamp<int64_t>(u >> 16, -1, w), iv = std::clamp<int64_t>(v >> 16, -1, h);
        wx = uint32_t(u & 0xFFFF);
        wy = uint32_t(v & 0xFFFF);
        const int xa = std::clamp(int(iu), 0, w - 1) - bx, xb = std::clamp(int(iu) + 1, 0, w - 1) - bx;
        const int ya = std::clamp(int(iv), 0, h - 1) - by, yb = std::clamp(int(iv) + 1, 0, h - 1) - by;
        const uint32_t* ra = unsigned(ya) < unsigned(bh) ? img->row(ya) : nullptr;
        const uint32_t* rb = unsigned(yb) < unsigned(bh) ? img->row(yb) : nullptr;
        const bool ina = unsigned(xa) < unsigned(bw), inb = unsigned(xb) < unsigned(bw);
        p[0] = ra && ina ? ra[xa] : 0;
        p[1] = ra && inb ? ra[xb] : 0;
        p[2] = rb && ina ? rb[xa] : 0;
        p[3] = rb && inb ? rb[xb] : 0;
    }
};

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// The steps t in [0, n) at which lo <= a + d * t < hi.
void stepsInside(int64_t a, int64_t d, int64_t lo, int64_t hi, int64_t n, int64_t& t0, int64_t& t1) {
    if (d == 0) {
        if (a < lo || a >= hi) t0 = t1 = 0;
        else t0 = 0, t1 = n;
        return;
    }
    if (d > 0) {
        t0 = ceilDiv(lo - a, d);
        t1 = floorDiv(hi - 1 - a, d) + 1;
    } else {
        t0 = ceilDiv(a - (hi - 1), -d);
        t1 = floorDiv(a - lo, -d) + 1;
    }
    t0 = std::clamp<int64_t>(t0, 0, n);
    t1 = std::clamp<int64_t>(t1, t0, n);
}

void texturedSpan(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Sampler& sm,
                  const Factors& f) {
    // Where all four taps lie inside the stored box no tap needs a check: find that stretch.
    int64_t a0, a1, b0, b1;
    stepsInside(u - (int64_t(sm.bx) << 16), du, 0, int64_t(sm.bw - 1) << 16, n, a0, a1);
    stepsInside(v - (int64_t(sm.by) << 16), dv, 0, int64_t(sm.bh - 1) << 16, n, b0, b1);
    // Outside the stretch where any tap can reach the box, every tap reads transparent (taps are
    // held in the picture, so a box on the picture's edge reaches on past it).
    int64_t e0, e1, f0, f1;
    constexpr int64_t kFar = int64_t(1) << 60;
    stepsInside(u - (int64_t(sm.bx) << 16), du, sm.bx == 0 ? -kFar : -65536,
                sm.bx + sm.bw == sm.w ? kFar : int64_t(sm.bw) << 16, n, e0, e1);
    stepsInside(v - (int64_t(sm.by) << 16), dv, sm.by == 0 ? -kFar : -65536,
                sm.by + sm.bh == sm.h ? kFar : int64_t(sm.bh) << 16, n, f0, f1);
    const int reach0 = int(std::max(e0, f0)), reach1 = int(std::max(reach0, int(std::min(e1, f1))));
    int fast0 = int(std::max(a0, b0)), fast1 = int(std::min(a1, b1));
    if (fast1 < fast0) fast0 = fast1 = reach0;
    fast0 = std::clamp(fast0, reach0, reach1);
    fast1 = std::clamp(fast1, fast0, reach1);
    uint32_t p[4], wx, wy;
    auto checked = [&](int from, int to) {
        int64_t cu = u + du * from, cv = v + dv * from;
        for (int i = from; i < to; ++i, cu += du, cv += dv) {
            sm.taps(cu, cv, p, wx, wy);
            if (!(p[0] | p[1] | p[2] | p[3])) continue;
            const Wide left = lerpWide(widen(p[0]), widen(p[2]), wy), right = lerpWide(widen(p[1]), widen(p[3]), wy);
            d[i] = over(d[i], narrow(lerpWide(left, right, wx), f));
        }
    };
    checked(reach0, fast0);
    int i = fast0;
    int64_t cu = u + du * fast0 - (int64_t(sm.bx) << 16), cv = v + dv * fast0 - (int64_t(sm.by) << 16);
    const uint32_t* base = sm.img->row(0);
    const size_t pitch = size_t(sm.bw);
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128(), ones = _mm_set1_epi32(-1), fv = factorsOf(f);
    const __m128i amask = _mm_set1_epi32(int(kOpaque));
    auto sample = [&](int64_t su, int64_t sv) {
        const uint32_t* q = base + size_t(sv >> 16) * pitch + size_t(su >> 16);
        const __m128i top = _mm_unpacklo_epi8(z, load2(q)), bot = _mm_unpacklo_epi8(z, load2(q + pitch));
        const __m128i wyv = _mm_set1_epi16(short(uint32_t(sv) & 0xFFFF));
        const __m128i col = _mm_add_epi16(_mm_mulhi_epu16(top, _mm_xor_si128(wyv, ones)), _mm_mulhi_epu16(bot, wyv));
        const __m128i wxv = _mm_set1_epi16(short(uint32_t(su) & 0xFFFF));
        const __m128i h = _mm_mulhi_epu16(col, _mm_unpacklo_epi64(_mm_xor_si128(wxv, ones), wxv));
        return _mm_add_epi16(h, _mm_srli_si128(h, 8));  // the pixel in the low half
    };
    for (; i + 2 <= fast1; i += 2, cu += 2 * du, cv += 2 * dv) {
        const __m128i s = narrow16(_mm_unpacklo_epi64(sample(cu, cv), sample(cu + du, cv + dv)), f.identity, fv);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(s, z)) == 0xFFFF) continue;
        const __m128i o = over16(s, _mm_unpacklo_epi8(load2(d + i), z));
        store2(d + i, _mm_or_si128(_mm_packus_epi16(o, o), amask));
    }
#endif
    for (; i < fast1; ++i, cu += du, cv += dv) {
        const uint32_t* q = base + size_t(cv >> 16) * pitch + size_t(cu >> 16);
        const uint32_t vy = uint32_t(cv) & 0xFFFF, vx = uint32_t(cu) & 0xFFFF;
        const Wide left = lerpWide(widen(q[0]), widen(q[pitch]), vy), right = lerpWide(widen(q[1]), widen(q[pitch + 1]), vy);
        const uint32_t px = narrow(lerpWide(left, right, vx), f);
        if (px) d[i] = over(d[i], px);
    }
    checked(fast1, reach1);
}

}  // namespace

void clear(Target& t, const Clip& area, uint8_t r, uint8_t g, uint8_t b) {
    Clip c = bounded(t, area);
    const uint32_t v = kOpaque | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    const bool stream = (long long)c.w * c.h >= kStreamPixels;
    for (int y = c.y; y < c.y + c.h; ++y) storeRow(t.pixels + size_t(y) * size_t(t.pitch) + c.x, nullptr, v, c.w, stream);
    storesDone(stream);
}

void fill(Target& t, const Clip& clip, float x0, float y0, float x1, float y1, Modulation m) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || m.a == 0) return;
    const int px0 = firstCenter(std::min(x0, x1), c.x, c.x + c.w), px1 = firstCenter(std::max(x0, x1), c.x, c.x + c.w);
    const int py0 = firstCenter(std::min(y0, y1), c.y, c.y + c.h), py1 = firstCenter(std::max(y0, y1), c.y, c.y + c.h);
    if (px1 <= px0) return;
    const uint32_t s = uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
    for (int y = py0; y < py1; ++y) fillRow(t.pixels + size_t(y) * size_t(t.pitch) + px0, px1 - px0, s);
}

void copy(Target& t, const Clip& clip, const Image& img, float sx0, float sy0, float sx1, float sy1, float dx0,
          float dy0, float dx1, float dy1, bool flipX, bool flipY, Modulation m, bool blend) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || m.a == 0 || img.box().w <= 0) return;
    for (float v : {sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1})
        if (!finite(v)) return;
    if (!(sx1 > sx0) || !(sy1 > sy0) || !(dx1 > dx0) || !(dy1 > dy0)) return;
    CopyJob j{&t, &img, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}, blend, Factors(m)};
    j.px0 = firstCenter(dx0, c.x, c.x + c.w);
    j.px1 = firstCenter(dx1, c.x, c.x + c.w);
    j.py0 = firstCenter(dy0, c.y, c.y + c.h);
    j.py1 = firstCenter(dy1, c.y, c.y + c.h);
    if (j.px1 <= j.px0 || j.py1 <= j.py0) return;
    // Taps stay inside the source rectangle (its pixels that it covers at least half of).
    auto nearest = [](double v, int hi) { return clampToInt(std::floor(v + 0.5), 0, hi); };
    j.tx0 = nearest(sx0, img.width());
    j.tx1 = nearest(sx1, img.width());
    j.ty0 = nearest(sy0, img.height());
    j.ty1 = nearest(sy1, img.height());
    if (j.tx1 <= j.tx0 || j.ty1 <= j.ty0) return;
    const double kx = (double(sx1) - sx0) / (double(dx1) - dx0), ky = (double(sy1) - sy0) / (double(dy1) - dy0);
    j.ax = {dx0, sx0, sx1, kx, flipX};
    j.ay = {dy0, sy0, sy1, ky, flipY};
    const bool exact = std::fabs(kx - 1) < 1e-3 && std::fabs(ky - 1) < 1e-3;
    if (exact) copyExact(j);
    else copyScaled(j);
}

void triangles(Target& t, const Clip& clip, const Image* img, const Vertex* v, int vertexCount, const int* idx,
               int indexCount) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || !idx || !v) return;
    const bool textured = img && img->box().w > 0;
    if (img && !textured) return;
    Sampler sm{};
    if (textured) sm = {img, img->width(), img->height(), img->box().x, img->box().y, img->box().w, img->box().h};
    const int cx1 = c.x + c.w, cy1 = c.y + c.h;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int i0 = idx[i], i1 = idx[i + 1], i2 = idx[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        const Vertex* in[3] = {&v[i0], &v[i1], &v[i2]};
        if (!finite(in[0]->x) || !finite(in[0]->y) || !finite(in[1]->x) || !finite(in[1]->y) || !finite(in[2]->x) ||
            !finite(in[2]->y))
            continue;
        const Modulation m{in[0]->r, in[0]->g, in[0]->b, in[0]->a};
        if (m.a == 0) continue;
        TriVertex p[3];
        for (int k = 0; k < 3; ++k) p[k] = {in[k]->x, in[k]->y};
        const double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
        if (!(std::fabs(area) > 1e-6)) continue;
        // Texture planes from the vertices as given.
        Plane pu{}, pv{};
        if (textured) {
            const double W = img->width(), H = img->height();
            double u[3], w[3];
            for (int k = 0; k < 3; ++k) {
                u[k] = double(in[k]->u) * W - 0.5;
                w[k] = double(in[k]->v) * H - 0.5;
            }
            auto plane = [&](const double* a) {
                const double dx = ((a[1] - a[0]) * (p[2].y - p[0].y) - (a[2] - a[0]) * (p[1].y - p[0].y)) / area;
                const double dy = ((a[2] - a[0]) * (p[1].x - p[0].x) - (a[1] - a[0]) * (p[2].x - p[0].x)) / area;
                return Plane{a[0], dx, dy, p[0].x, p[0].y};
            };
            pu = plane(u);
            pv = plane(w);
        }
        // Top to bottom by y, then x: each edge then runs from its canonical upper end.
        std::sort(p, p + 3, [](const TriVertex& a, const TriVertex& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
        const double side = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
        if (side == 0) continue;
        const bool longIsLeft = side > 0;  // the middle vertex lies right of the long edge
        const int r0 = firstCenter(p[0].y, c.y, cy1), rm = firstCenter(p[1].y, c.y, cy1),
                  r1 = firstCenter(p[2].y, c.y, cy1);
        const uint32_t solid =
            uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
        const Factors f(m);
        // Rows whose centre lies in [top, bottom) of the triangle; a centre on the left edge
        // is inside, on the right edge outside (the top-left rule, with rows half-open).
        for (int y = r0; y < r1; ++y) {
            const double cy = y + 0.5;
            const double xLong = edgeX(p[0], p[2], cy);
            const double xShort = y < rm ? edgeX(p[0], p[1], cy) : edgeX(p[1], p[2], cy);
            const double xl = longIsLeft ? xLong : xShort, xr = longIsLeft ? xShort : xLong;
            const int a = firstCenter(xl, c.x, cx1), b = firstCenter(xr, c.x, cx1);
            if (b <= a) continue;
            uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch);
            if (!textured) {
                fillRow(row + a, b - a, solid);
                continue;
            }
            const double fx = a + 0.5;
            const double span = double(b - a);
            const double stepLimit = 1e12 / span;
            texturedSpan(row + a, b - a, fixed16(pu.at(fx, cy), 1e12), fixed16(pv.at(fx, cy), 1e12),
                         fixed16(pu.dx, stepLimit), fixed16(pv.dx, stepLimit), sm, f);
        }
    }
}

}  // namespace engine::soft
