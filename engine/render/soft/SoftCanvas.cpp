// The software canvas: clears, fills, copies and triangles on 32-bit pixels. See SoftCanvas.h.
//
// Every operation first works out, in double precision and once per row or column, which
// destination pixels it covers and which source pixels feed them; the per-pixel loops then only
// load, weigh, blend and store. The loops exist twice: SSE2 (two or four pixels at a time) and a
// scalar form for row tails and other CPUs that computes the same (bit for bit, but for the
// vector path's one-step blend of faded opaque pixels, which rounds once where it rounds twice).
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
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
// The widest loops also exist for AVX2, compiled for it alone and chosen at run time.
#define ENGINE_SOFT_AVX2 1
#include <immintrin.h>
#define AVX2_FN __attribute__((target("avx2")))
#endif

#include <atomic>

namespace engine::soft {

namespace {

std::atomic<bool> gAvx2Allowed{true};

// AVX2 where the CPU has it and the caller allows it.
inline bool useAvx2() {
#if defined(ENGINE_SOFT_AVX2)
    static const bool cpu = __builtin_cpu_supports("avx2");
    return cpu && gAvx2Allowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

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

// std::floor and std::ceil, exactly, without a library call on CPUs with SSE2 only.
inline double floorOf(double v) {
    if (!(std::fabs(v) < 4503599627370496.0)) return v;  // 2^52 and beyond are whole (or not numbers)
    const double t = double(int64_t(v));
    return t > v ? t - 1 : t;
}
inline double ceilOf(double v) { return -floorOf(-v); }

// The first pixel whose centre lies at or after `v`, held inside [lo, hi] (NaN gives lo).
int firstCenter(double v, int lo, int hi) { return clampToInt(ceilOf(v - 0.5), lo, hi); }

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

#if defined(ENGINE_SOFT_AVX2)
// The SSE2 helpers eight pixels wide; each 128-bit half works as the SSE2 code does, so the
// pixels come out the same.
AVX2_FN inline __m256i div255y(__m256i t) {
    t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

AVX2_FN inline __m256i over16y(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    return _mm256_add_epi16(s, div255y(_mm256_mullo_epi16(d, ia)));
}

AVX2_FN inline __m256i modulate16y(__m256i c, __m256i f) {
    const __m256i v = _mm256_mulhi_epu16(_mm256_slli_epi16(c, 8), f);
    return _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(128)), 8);
}

AVX2_FN int fillRowAvx2(uint32_t* d, int n, uint32_t s) {
    const __m256i z = _mm256_setzero_si256(), amask = _mm256_set1_epi32(int(kOpaque));
    const __m256i s16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(s)), z);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i* p = reinterpret_cast<__m256i*>(d + i);
        const __m256i dv = _mm256_loadu_si256(p);
        const __m256i lo = over16y(s16, _mm256_unpacklo_epi8(dv, z)), hi = over16y(s16, _mm256_unpackhi_epi8(dv, z));
        _mm256_storeu_si256(p, _mm256_or_si256(_mm256_packus_epi16(lo, hi), amask));
    }
    return i;
}
#endif

// Short rows of small drawings each start on another page: fetch the target's rows ahead.
inline void prefetchRow(const uint32_t* row, int from, int to) {
#if defined(__SSE2__)
    _mm_prefetch(reinterpret_cast<const char*>(row + from), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char*>(row + to - 1), _MM_HINT_T0);
#else
    (void)row, (void)from, (void)to;
#endif
}

#if defined(__SSE2__)
// What a group of source pixels allows: nothing to do, opaque throughout, or a blend.
enum class Group { Clear, Opaque, Mixed };

inline Group groupOf(__m128i sv) {
    const __m128i amask = _mm_set1_epi32(int(kOpaque));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, _mm_setzero_si128())) == 0xFFFF) return Group::Clear;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, amask), amask)) == 0xFFFF) return Group::Opaque;
    return Group::Mixed;
}

// The modulation as blendRow's groups use it; a fade (alpha only) of opaque pixels is
// s * a + d * (255 - a), rounded once.
struct GroupMod {
    const Factors& f;
    __m128i fv, ka, kd;
    bool fade;
    uint32_t fadeAlpha;
    explicit GroupMod(const Factors& m) : f(m) {
        fv = factorsOf(m);
        fade = !m.identity && m.f[0] == m.f[3] && m.f[1] == m.f[3] && m.f[2] == m.f[3];
        fadeAlpha = (uint32_t(m.f[3]) * 255u + 32768u) >> 16;
        ka = _mm_set1_epi16(short(fadeAlpha));
        kd = _mm_set1_epi16(short(255 - fadeAlpha));
    }
};

// Four source pixels onto four target pixels, as their group allows.
inline void blendGroup(uint32_t* d, __m128i sv, Group g, const GroupMod& m) {
    const __m128i z = _mm_setzero_si128(), amask = _mm_set1_epi32(int(kOpaque));
    if (g == Group::Clear) return;
    if (g == Group::Opaque && m.f.identity) {
        store4(d, sv);
        return;
    }
    const __m128i dv = load4(d);
    if (g == Group::Opaque && m.fade) {
        const __m128i lo = div255x(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, z), m.ka),
                                                 _mm_mullo_epi16(_mm_unpacklo_epi8(dv, z), m.kd)));
        const __m128i hi = div255x(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, z), m.ka),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi8(dv, z), m.kd)));
        store4(d, _mm_or_si128(_mm_packus_epi16(lo, hi), amask));
        return;
    }
    store4(d, blend4(sv, dv, m.f.identity, m.fv));
}
#endif

#if defined(ENGINE_SOFT_AVX2)
// Eight pixels at a time where both halves are groups of the same kind (so each pixel is made
// exactly as the SSE2 loop makes it), each half by itself otherwise. Returns the pixel at which
// the SSE2 loop goes on.
template <bool Backwards>
AVX2_FN int blendRowAvx2(uint32_t* d, const uint32_t* s, int n, const GroupMod& m) {
    const __m256i z = _mm256_setzero_si256(), amask = _mm256_set1_epi32(int(kOpaque));
    const __m256i fv = _mm256_broadcastsi128_si256(m.fv);
    const __m256i ka = _mm256_set1_epi16(short(m.fadeAlpha)), kd = _mm256_set1_epi16(short(255 - m.fadeAlpha));
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    auto kind = [](unsigned clear, unsigned opaque) {
        return clear == 0xFFFF ? Group::Clear : opaque == 0xFFFF ? Group::Opaque : Group::Mixed;
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = Backwards ? _mm256_permutevar8x32_epi32(
                                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s - i - 7)), reverse)
                                     : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const unsigned clear = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi32(sv, z)));
        if (clear == 0xFFFFFFFFu) continue;
        const unsigned opaque = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sv, amask), amask)));
        const Group lo = kind(clear & 0xFFFF, opaque & 0xFFFF), hi = kind(clear >> 16, opaque >> 16);
        if (lo != hi) {
            blendGroup(d + i, _mm256_castsi256_si128(sv), lo, m);
            blendGroup(d + i + 4, _mm256_extracti128_si256(sv, 1), hi, m);
            continue;
        }
        __m256i* out = reinterpret_cast<__m256i*>(d + i);
        if (lo == Group::Opaque && m.f.identity) {
            _mm256_storeu_si256(out, sv);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(out);
        const __m256i slo = _mm256_unpacklo_epi8(sv, z), shi = _mm256_unpackhi_epi8(sv, z);
        const __m256i dlo = _mm256_unpacklo_epi8(dv, z), dhi = _mm256_unpackhi_epi8(dv, z);
        __m256i rlo, rhi;
        if (lo == Group::Opaque && m.fade) {
            rlo = div255y(_mm256_add_epi16(_mm256_mullo_epi16(slo, ka), _mm256_mullo_epi16(dlo, kd)));
            rhi = div255y(_mm256_add_epi16(_mm256_mullo_epi16(shi, ka), _mm256_mullo_epi16(dhi, kd)));
        } else if (m.f.identity) {
            rlo = over16y(slo, dlo);
            rhi = over16y(shi, dhi);
        } else {
            rlo = over16y(modulate16y(slo, fv), dlo);
            rhi = over16y(modulate16y(shi, fv), dhi);
        }
        _mm256_storeu_si256(out, _mm256_or_si256(_mm256_packus_epi16(rlo, rhi), amask));
    }
    return i;
}
#endif

// One row of a 1:1 copy: n source pixels over n target pixels; `Backwards`, source pixel i is
// s[-i] (a mirrored copy).
template <bool Backwards = false>
void blendRow(uint32_t* d, const uint32_t* s, int n, const Factors& f) {
    auto at = [s](int i) { return Backwards ? s[-i] : s[i]; };
    int i = 0;
#if defined(__SSE2__)
    const GroupMod gm(f);
#if defined(ENGINE_SOFT_AVX2)
    if (n >= 8 && useAvx2()) i = blendRowAvx2<Backwards>(d, s, n, gm);
#endif
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = Backwards ? _mm_shuffle_epi32(load4(s - i - 3), 0x1B) : load4(s + i);
        blendGroup(d + i, sv, groupOf(sv), gm);
    }
#endif
    for (; i < n; ++i)
        if (at(i)) d[i] = over(d[i], modulate(at(i), f));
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
    if (s)
        std::memcpy(d, s, size_t(n) * 4);
    else
        std::fill_n(d, n, v);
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
#if defined(ENGINE_SOFT_AVX2)
    if (n >= 8 && useAvx2()) i = fillRowAvx2(d, n, s);
#endif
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
    double fl = floorOf(f);
    if (!(fl > -1e9)) fl = -1e9;
    if (fl > 1e9) fl = 1e9;
    const int i = int(fl);
    uint32_t w = uint32_t((f - fl) * 65536.0 + 0.5);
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
    auto column = [&](int x) { return floorOf(j.ax.at(x)); };
    // A constant offset when the first and last columns are exactly n - 1 apart and in range: the
    // mapping moves in steps of 0, 1 or 2 that then must all be 1.
    const double c0 = column(j.px0), c1 = column(j.px1 - 1);
    const bool straight = !j.ax.flip && c1 - c0 == n - 1 && c0 >= j.tx0 && c1 <= j.tx1 - 1;
    // Mirrored, the same backwards: box column of destination x is `back` - x.
    const bool reversed = j.ax.flip && c0 - c1 == n - 1 && c1 >= j.tx0 && c0 <= j.tx1 - 1;
    const int back = int(c0) + j.px0 - box.x;
    int* cols = nullptr;
    uint32_t* gathered = nullptr;
    if (reversed && !j.blend) gathered = scratch(tRow, size_t(n));
    if (!straight && !reversed) {
        cols = scratch(tColumns, size_t(n));
        gathered = scratch(tRow, size_t(n));
        for (int i = 0; i < n; ++i) cols[i] = clampToInt(column(j.px0 + i), j.tx0, j.tx1 - 1) - box.x;
    }
    const bool opaque = img.opaque();
    const bool stream =
        !j.blend && opaque && j.f.identity && straight && (long long)n * (j.py1 - j.py0) >= kStreamPixels;
    for (int y = j.py0; y < j.py1; ++y) {
        uint32_t* row = j.t->pixels + size_t(y) * size_t(j.t->pitch);
        if (j.blend && y + 2 < j.py1) prefetchRow(row + 2 * size_t(j.t->pitch), j.px0, j.px1);
        const int sy = clampToInt(floorOf(j.ay.at(y)), j.ty0, j.ty1 - 1);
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
            if (j.blend)
                blendRow(row + x0, src + x0 + off, x1 - x0, j.f);
            else
                replaceRow(row + x0, src + x0 + off, x1 - x0, j.f, opaque, stream);
            continue;
        }
        if (reversed && j.blend) {
            // Only the visible span, turned round.
            const int by = sy - box.y;
            const int x0 = std::max(j.px0, back - img.spanEnd(by) + 1),
                      x1 = std::min(j.px1, back - img.spanStart(by) + 1);
            if (x1 <= x0) continue;
            blendRow<true>(row + x0, src + (back - x0), x1 - x0, j.f);
            continue;
        }
        if (reversed) {
            for (int i = 0; i < n; ++i) {
                const unsigned col = unsigned(back - (j.px0 + i));
                gathered[i] = col < unsigned(box.w) ? src[col] : 0;
            }
        } else {
            for (int i = 0; i < n; ++i) gathered[i] = unsigned(cols[i]) < unsigned(box.w) ? src[cols[i]] : 0;
        }
        if (j.blend)
            blendRow(row + j.px0, gathered, n, j.f);
        else
            replaceRow(row + j.px0, gathered, n, j.f, false);
    }
    storesDone(stream);
}

#if defined(ENGINE_SOFT_AVX2)
// Four pixels, each channel in the high byte of a 16-bit lane.
AVX2_FN inline __m256i high4(const uint32_t* p) {
    return _mm256_slli_epi16(_mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), 8);
}

// verticalPass four columns at a time, lane by lane the SSE2 arithmetic. Returns the column at
// which the SSE2 loop goes on.
AVX2_FN int verticalPassAvx2(uint64_t* out, int k, int end, int shift, const uint32_t* ra, const uint32_t* rb,
                             uint32_t w) {
    const __m256i wb = _mm256_set1_epi16(short(w)), wa = _mm256_set1_epi16(short(65535 - w));
    for (; k + 4 <= end; k += 4) {
        __m256i v = high4(ra + (k + shift));
        if (w) v = _mm256_add_epi16(_mm256_mulhi_epu16(v, wa), _mm256_mulhi_epu16(high4(rb + (k + shift)), wb));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), v);
    }
    return k;
}
#endif

// Vertical pass of a scaled copy: for `count` source columns from `first`, the two source rows
// weighed by `w`, as 8.8 channels; columns outside [boxX, boxX + boxW) read transparent.
void verticalPass(uint64_t* out, int count, int first, const uint32_t* ra, const uint32_t* rb, uint32_t w, int boxX,
                  int boxW) {
    // Columns outside the box read transparent.
    auto one = [&](int col) -> uint64_t {
        const unsigned c = unsigned(col - boxX);
        if (c >= unsigned(boxW)) return 0;
        const Wide v = w ? lerpWide(widen(ra[c]), widen(rb[c]), w) : widen(ra[c]);
        return uint64_t(v.c[0]) | uint64_t(v.c[1]) << 16 | uint64_t(v.c[2]) << 32 | uint64_t(v.c[3]) << 48;
    };
    // Zero outside the box, the box part in bulk.
    const int in0 = std::clamp(boxX - first, 0, count), in1 = std::clamp(boxX + boxW - first, in0, count);
    std::fill_n(out, in0, 0);
    std::fill_n(out + in1, count - in1, 0);
    int k = in0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    const __m128i wb = _mm_set1_epi16(short(w)), wa = _mm_set1_epi16(short(65535 - w));
    const int shift = first - boxX;  // box column of out[k] is k + shift
#if defined(ENGINE_SOFT_AVX2)
    if (useAvx2()) k = verticalPassAvx2(out, k, in1, shift, ra, rb, w);
#endif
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

#if defined(__SSE2__)
// Two filtered pixels (8.8) modulated, then blended over (or put onto) two target pixels.
inline void put2(uint32_t* d, __m128i v, bool identity, __m128i fv, bool blend) {
    const __m128i z = _mm_setzero_si128(), amask = _mm_set1_epi32(int(kOpaque));
    const __m128i s = narrow16(v, identity, fv);
    if (!blend) {
        store2(d, _mm_or_si128(_mm_packus_epi16(s, s), amask));
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(s, z)) == 0xFFFF) return;
    const __m128i o = over16(s, _mm_unpacklo_epi8(load2(d), z));
    store2(d, _mm_or_si128(_mm_packus_epi16(o, o), amask));
}
#endif

#if defined(ENGINE_SOFT_AVX2)
// The horizontal pass of a scaled copy, four destination pixels at a time: each pair comes out
// as put2 makes it (a pair whose filtered pixels are both clear leaves the target as it is).
// Returns the pixel at which the SSE2 loop goes on.
AVX2_FN int horizontalPassAvx2(uint32_t* row, int i, int end, const uint64_t* wide, const int* tapA, const int* tapB,
                               const uint64_t* weights, const Factors& f, bool blend) {
    const __m256i ones = _mm256_set1_epi32(-1), z = _mm256_setzero_si256();
    const __m256i fv = _mm256_broadcastsi128_si256(factorsOf(f));
    const __m256i alpha16 = _mm256_set1_epi64x(0x00FF000000000000ll);
    const auto* base = reinterpret_cast<const long long*>(wide);
    for (; i + 4 <= end; i += 4) {
        // Four loads beat a gather on the CPUs this runs on.
        const __m256i l = _mm256_set_epi64x(base[tapA[i + 3]], base[tapA[i + 2]], base[tapA[i + 1]], base[tapA[i]]);
        const __m256i r = _mm256_set_epi64x(base[tapB[i + 3]], base[tapB[i + 2]], base[tapB[i + 1]], base[tapB[i]]);
        const __m256i wr = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        __m256i v = _mm256_add_epi16(_mm256_mulhi_epu16(l, _mm256_xor_si256(wr, ones)), _mm256_mulhi_epu16(r, wr));
        if (!f.identity) v = _mm256_mulhi_epu16(v, fv);
        __m256i px = _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(128)), 8);
        auto* d = reinterpret_cast<__m128i*>(row + i);
        if (blend) {
            // Both pairs clear: nothing to do; one clear pair keeps its target pixels.
            const __m256i clear = _mm256_cmpeq_epi64(px, z);
            const __m256i pairClear = _mm256_and_si256(clear, _mm256_shuffle_epi32(clear, 0x4E));
            if (_mm256_movemask_epi8(pairClear) == -1) continue;
            const __m256i dv = _mm256_cvtepu8_epi16(_mm_loadu_si128(d));
            px = _mm256_blendv_epi8(_mm256_or_si256(over16y(px, dv), alpha16), dv, pairClear);
        } else {
            px = _mm256_or_si256(px, alpha16);
        }
        _mm_storeu_si128(d, _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(px, px), 0x08)));
    }
    return i;
}
#endif

// The source rows of one destination row of a scaled copy.
struct SourceRows {
    const uint32_t* a;  // the upper row (null outside the box)
    const uint32_t* b;  // the lower row
    int ya, yb;         // their picture rows
    uint32_t w;         // the lower row's weight
};

// Fetches the target rows after `row` early and finds its source rows; false when neither lies
// in the box (the row then stays as it is, or turns black without blending).
bool rowsFor(const CopyJob& j, int y, uint32_t* row, int n, SourceRows& r) {
    if (j.blend && y + 2 < j.py1) prefetchRow(row + 2 * size_t(j.t->pitch), 0, n);
    const Taps ty = tapsAt(j.ay.at(y), j.ty0, j.ty1);
    r = {boxRow(*j.img, ty.a), boxRow(*j.img, ty.b), ty.a, ty.b, ty.a == ty.b ? 0 : ty.w};
    if (r.a || r.b) return true;
    if (!j.blend) std::fill_n(row, n, kOpaque);
    return false;
}

// A scaled copy much smaller than its source: each destination pixel filters its four taps
// straight from the two source rows (a vertical pass over all columns would read far more).
// tapA/tapB are picture columns, weights the right taps' 16-bit weights (four times).
void copyShrunk(const CopyJob& j, const int* tapA, const int* tapB, const uint64_t* weights) {
    const Image& img = *j.img;
    const PixelBox& box = img.box();
    const int n = j.px1 - j.px0;
    // The taps run monotonically, so the pixels whose two taps are neighbours inside the box
    // form one stretch; the few outside it take the checked path.
    // Before and after those, pixels whose taps both miss the box read transparent.
    auto plain = [&](int i) { return tapB[i] == tapA[i] + 1 && tapA[i] >= box.x && tapB[i] < box.x + box.w; };
    auto missing = [&](int i) { return tapB[i] < box.x || tapA[i] >= box.x + box.w; };
    int seen0 = 0;
    while (seen0 < n && missing(seen0)) ++seen0;
    int seen1 = n;
    while (seen1 > seen0 && missing(seen1 - 1)) --seen1;
    int fast0 = seen0;
    while (fast0 < seen1 && !plain(fast0)) ++fast0;
    int fast1 = seen1;
    while (fast1 > fast0 && !plain(fast1 - 1)) --fast1;
    const uint32_t* zeros = scratch(tZeros, size_t(box.w));
#if defined(__SSE2__)
    const __m128i fv = factorsOf(j.f), z = _mm_setzero_si128(), ones = _mm_set1_epi32(-1);
#endif
    for (int y = j.py0; y < j.py1; ++y) {
        uint32_t* row = j.t->pixels + size_t(y) * size_t(j.t->pitch) + j.px0;
        SourceRows rows;
        if (!rowsFor(j, y, row, n, rows)) continue;
        const uint32_t w = rows.w;
        const uint32_t* ra = rows.a ? rows.a : zeros;
        const uint32_t* rb = rows.b ? rows.b : zeros;
        auto checked = [&](int i) {
            auto tap = [&](const uint32_t* r, int col) {
                const unsigned c = unsigned(col - box.x);
                return c < unsigned(box.w) ? widen(r[c]) : Wide{{0, 0, 0, 0}};
            };
            const Wide left = lerpWide(tap(ra, tapA[i]), tap(rb, tapA[i]), w);
            const Wide right = lerpWide(tap(ra, tapB[i]), tap(rb, tapB[i]), w);
            const uint32_t s = narrow(lerpWide(left, right, uint32_t(weights[i] & 0xFFFF)), j.f);
            row[i] = j.blend ? (s ? over(row[i], s) : row[i]) : s | kOpaque;
        };
        if (!j.blend) {
            std::fill_n(row, seen0, kOpaque);
            std::fill_n(row + seen1, n - seen1, kOpaque);
        }
        for (int i = seen0; i < fast0; ++i) checked(i);
        int i = fast0;
#if defined(__SSE2__)
        const __m128i wb = _mm_set1_epi16(short(w)), wa = _mm_set1_epi16(short(65535 - w));
        for (; i + 2 <= fast1; i += 2) {
            // Per pixel: its left and right taps, each the two rows weighed, as 8.8.
            const int ca = tapA[i] - box.x, cb = tapA[i + 1] - box.x;
            const __m128i pa = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(z, load2(ra + ca)), wa),
                                             _mm_mulhi_epu16(_mm_unpacklo_epi8(z, load2(rb + ca)), wb));
            const __m128i pb = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(z, load2(ra + cb)), wa),
                                             _mm_mulhi_epu16(_mm_unpacklo_epi8(z, load2(rb + cb)), wb));
            const __m128i l = _mm_unpacklo_epi64(pa, pb), r = _mm_unpackhi_epi64(pa, pb);
            const __m128i wr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i));
            put2(row + i, _mm_add_epi16(_mm_mulhi_epu16(l, _mm_xor_si128(wr, ones)), _mm_mulhi_epu16(r, wr)),
                 j.f.identity, fv, j.blend);
        }
#endif
        for (; i < seen1; ++i) checked(i);
    }
}

// Scaled copies: bilinear, the vertical pass per row into 8.8 scratch, then the horizontal one.
void copyScaled(const CopyJob& j) {
    const Image& img = *j.img;
    const PixelBox& box = img.box();
    const int n = j.px1 - j.px0;
    int* tapA = scratch(tTapA, size_t(n));
    int* tapB = scratch(tTapB, size_t(n));
    uint64_t* weights = scratch(tWeights, size_t(n));
    int lo = j.tx1, hi = j.tx0;
    for (int i = 0; i < n; ++i) {
        const Taps t = tapsAt(j.ax.at(j.px0 + i), j.tx0, j.tx1);
        tapA[i] = t.a;
        tapB[i] = t.b;
        weights[i] = uint64_t(t.w) * 0x0001000100010001ull;
        lo = std::min({lo, t.a, t.b});
        hi = std::max({hi, t.a + 1, t.b + 1});
    }
    // Upscaled or near 1:1, the vertical pass covers the source columns once; scaled down a lot,
    // it would read far more than the taps use.
    const bool listed = hi - lo > 2 * n + 2;
    if (listed) {
        copyShrunk(j, tapA, tapB, weights);
        return;
    }
    const int count = hi - lo;
    {
        for (int i = 0; i < n; ++i) {
            tapA[i] -= lo;
            tapB[i] -= lo;
        }
    }
    uint64_t* wide = scratch(tWide, size_t(count));
    const uint32_t* zeros = scratch(tZeros, size_t(box.w));
#if defined(__SSE2__)
    const __m128i fv = factorsOf(j.f), ones = _mm_set1_epi32(-1);
#endif
#if defined(ENGINE_SOFT_AVX2)
    const bool avx2 = useAvx2();
#endif
    for (int y = j.py0; y < j.py1; ++y) {
        uint32_t* row = j.t->pixels + size_t(y) * size_t(j.t->pitch) + j.px0;
        SourceRows rows;
        if (!rowsFor(j, y, row, n, rows)) continue;
        const uint32_t* ra = rows.a;
        const uint32_t* rb = rows.b;
        const uint32_t w = rows.w;
        // Only the columns visible in either row need the vertical pass.
        int s0 = box.w, s1 = 0;
        if (ra) {
            s0 = img.spanStart(rows.ya - box.y);
            s1 = img.spanEnd(rows.ya - box.y);
        }
        if (rb && w && rb != ra) {
            const int b0 = img.spanStart(rows.yb - box.y), b1 = img.spanEnd(rows.yb - box.y);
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
        verticalPass(wide, count, lo, ra + s0, rb + s0, w, box.x + s0, s1 - s0);
        int i = 0, end = n;
        if (j.blend) {
            // Destination pixels whose taps both miss the visible columns stay as they are.
            // Taps run monotonically (backwards when mirrored) and b is a or the one after it,
            // so those pixels are a run at each end: found by bisection.
            const int k0 = box.x + s0 - lo, k1 = box.x + s1 - lo;
            auto firstFalse = [](int a, int b, auto&& pred) {
                while (a < b) {
                    const int mid = a + (b - a) / 2;
                    if (pred(mid))
                        a = mid + 1;
                    else
                        b = mid;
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
#if defined(ENGINE_SOFT_AVX2)
        if (avx2) i = horizontalPassAvx2(row, i, end, wide, tapA, tapB, weights, j.f, j.blend);
#endif
#if defined(__SSE2__)
        for (; i + 2 <= end; i += 2) {
            const __m128i l = _mm_unpacklo_epi64(loadWide(wide + tapA[i]), loadWide(wide + tapA[i + 1]));
            const __m128i r = _mm_unpacklo_epi64(loadWide(wide + tapB[i]), loadWide(wide + tapB[i + 1]));
            const __m128i wr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i));
            put2(row + i, _mm_add_epi16(_mm_mulhi_epu16(l, _mm_xor_si128(wr, ones)), _mm_mulhi_epu16(r, wr)),
                 j.f.identity, fv, j.blend);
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
    return int64_t(v * 65536.0);
}

struct Sampler {
    const Image* img;
    int w, h, bx, by, bw, bh;

    // The four bilinear taps at 16.16 texel coordinates (held in the picture; transparent outside
    // the stored box) and the weights of the right and lower ones.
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

// The first t in [0, n] at which `pred` (false, then true as t grows) holds, from a guess.
template <class Pred>
inline int64_t firstTrue(double guess, int64_t n, Pred pred) {
    int64_t t = !(guess > 0) ? 0 : guess > double(n) ? n : int64_t(guess);
    while (t > 0 && pred(t - 1)) --t;
    while (t < n && !pred(t)) ++t;
    return t;
}

// The steps t in [0, n) at which lo <= a + d * t < hi (`inv` is 1 / d): estimated in floating
// point, settled exactly in integers.
void stepsInside(int64_t a, int64_t d, double inv, int64_t lo, int64_t hi, int64_t n, int64_t& t0, int64_t& t1) {
    if (d == 0) {
        const bool in = a >= lo && a < hi;
        t0 = 0;
        t1 = in ? n : 0;
        return;
    }
    auto below = [&](int64_t bound) { return [=](int64_t t) { return a + d * t < bound; }; };
    auto atLeast = [&](int64_t bound) { return [=](int64_t t) { return a + d * t >= bound; }; };
    if (d > 0) {
        t0 = firstTrue(double(lo - a) * inv, n, atLeast(lo));
        t1 = firstTrue(double(hi - 1 - a) * inv + 1, n, atLeast(hi));
    } else {
        t0 = firstTrue(double(hi - 1 - a) * inv, n, below(hi));
        t1 = firstTrue(double(lo - a) * inv + 1, n, below(lo));
    }
    t1 = std::max(t0, t1);
}

// `ahead` is how far (in bytes) from a pixel's taps the taps of the pixel a few rows below lie.
void texturedSpan(uint32_t* d, int n, int64_t u, int64_t v, int64_t du, int64_t dv, double invU, double invV,
                  intptr_t ahead, const Sampler& sm, const Factors& f) {
    // Where all four taps lie inside the stored box no tap needs a check: find that stretch.
    int64_t a0, a1, b0, b1;
    stepsInside(u - (int64_t(sm.bx) << 16), du, invU, 0, int64_t(sm.bw - 1) << 16, n, a0, a1);
    stepsInside(v - (int64_t(sm.by) << 16), dv, invV, 0, int64_t(sm.bh - 1) << 16, n, b0, b1);
    // Outside the stretch where any tap can reach the box, every tap reads transparent (taps are
    // held in the picture, so a box on the picture's edge reaches on past it).
    int64_t e0, e1, f0, f1;
    constexpr int64_t kFar = int64_t(1) << 60;
    stepsInside(u - (int64_t(sm.bx) << 16), du, invU, sm.bx == 0 ? -kFar : -65536,
                sm.bx + sm.bw == sm.w ? kFar : int64_t(sm.bw) << 16, n, e0, e1);
    stepsInside(v - (int64_t(sm.by) << 16), dv, invV, sm.by == 0 ? -kFar : -65536,
                sm.by + sm.bh == sm.h ? kFar : int64_t(sm.bh) << 16, n, f0, f1);
    const int reach0 = int(std::max(e0, f0)), reach1 = int(std::max(reach0, int(std::min(e1, f1))));
    int fast0 = int(std::max(a0, b0)), fast1 = int(std::min(a1, b1));
    if (fast1 < fast0) fast0 = fast1 = reach0;
    fast0 = std::clamp(fast0, reach0, reach1);
    fast1 = std::clamp(fast1, fast0, reach1);
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128(), ones = _mm_set1_epi32(-1), fv = factorsOf(f);
    // Two taps of the upper row and two of the lower (8-bit, in the low halves) to one 8.8 pixel
    // in the low half.
    auto filter = [&](__m128i top8, __m128i bot8, uint32_t wx, uint32_t wy) {
        const __m128i top = _mm_unpacklo_epi8(z, top8), bot = _mm_unpacklo_epi8(z, bot8);
        const __m128i wyv = _mm_set1_epi16(short(wy));
        const __m128i col = _mm_add_epi16(_mm_mulhi_epu16(top, _mm_xor_si128(wyv, ones)), _mm_mulhi_epu16(bot, wyv));
        const __m128i wxv = _mm_set1_epi16(short(wx));
        const __m128i h = _mm_mulhi_epu16(col, _mm_unpacklo_epi64(_mm_xor_si128(wxv, ones), wxv));
        return _mm_add_epi16(h, _mm_srli_si128(h, 8));
    };
#endif
    uint32_t p[4], wx, wy;
    auto checked = [&](int from, int to) {
        int64_t cu = u + du * from, cv = v + dv * from;
        for (int i = from; i < to; ++i, cu += du, cv += dv) {
            sm.taps(cu, cv, p, wx, wy);
            if (!(p[0] | p[1] | p[2] | p[3])) continue;
#if defined(__SSE2__)
            const __m128i top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[0])), _mm_cvtsi32_si128(int(p[1])));
            const __m128i bot = _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[2])), _mm_cvtsi32_si128(int(p[3])));
            const __m128i s = narrow16(filter(top, bot, wx, wy), f.identity, fv);
            const __m128i o = over16(s, _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(d[i])), z));
            d[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(o, o))) | kOpaque;
#else
            const Wide left = lerpWide(widen(p[0]), widen(p[2]), wy), right = lerpWide(widen(p[1]), widen(p[3]), wy);
            d[i] = over(d[i], narrow(lerpWide(left, right, wx), f));
#endif
        }
    };
    checked(reach0, fast0);
#if !defined(__SSE2__)
    (void)ahead;
#endif
    int i = fast0;
    int64_t cu = u + du * fast0 - (int64_t(sm.bx) << 16), cv = v + dv * fast0 - (int64_t(sm.by) << 16);
    const uint32_t* base = sm.img->row(0);
    const size_t pitch = size_t(sm.bw);
#if defined(__SSE2__)
    // Two 16-bit weights, each four times: [a a a a b b b b].
    auto pairWeights = [](uint32_t a, uint32_t b) {
        const __m128i x = _mm_cvtsi32_si128(int(a | b << 16));
        const __m128i y = _mm_unpacklo_epi16(x, x);
        return _mm_unpacklo_epi32(y, y);
    };
    for (; i + 2 <= fast1; i += 2, cu += 2 * du, cv += 2 * dv) {
        // Pixels A and B filtered side by side: each register holds one tap of both.
        const int64_t ub = cu + du, vb = cv + dv;
        const uint32_t* qa = base + size_t(cv >> 16) * pitch + size_t(cu >> 16);
        const uint32_t* qb = base + size_t(vb >> 16) * pitch + size_t(ub >> 16);
        // A turned picture is read along a slant, a new picture row every few pixels, which the
        // CPU does not foresee: fetch what the rows below will read (the texel rows after these).
        _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(qa) + uintptr_t(ahead)), _MM_HINT_T0);
        const __m128i top = _mm_unpacklo_epi32(load2(qa), load2(qb));  // A00 B00 A10 B10
        const __m128i bot = _mm_unpacklo_epi32(load2(qa + pitch), load2(qb + pitch));
        // Both pixels amid transparent texels (most of a light's rays picture) blend nothing.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(top, bot), z)) == 0xFFFF) continue;
        const __m128i wy = pairWeights(uint32_t(cv) & 0xFFFF, uint32_t(vb) & 0xFFFF);
        const __m128i wx = pairWeights(uint32_t(cu) & 0xFFFF, uint32_t(ub) & 0xFFFF);
        const __m128i iwy = _mm_xor_si128(wy, ones);
        const __m128i left = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(z, top), iwy),
                                           _mm_mulhi_epu16(_mm_unpacklo_epi8(z, bot), wy));
        const __m128i right = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(z, top), iwy),
                                            _mm_mulhi_epu16(_mm_unpackhi_epi8(z, bot), wy));
        put2(d + i, _mm_add_epi16(_mm_mulhi_epu16(left, _mm_xor_si128(wx, ones)), _mm_mulhi_epu16(right, wx)),
             f.identity, fv, true);
    }
#endif
    for (; i < fast1; ++i, cu += du, cv += dv) {
        const uint32_t* q = base + size_t(cv >> 16) * pitch + size_t(cu >> 16);
        const uint32_t vy = uint32_t(cv) & 0xFFFF, vx = uint32_t(cu) & 0xFFFF;
        const Wide left = lerpWide(widen(q[0]), widen(q[pitch]), vy),
                   right = lerpWide(widen(q[1]), widen(q[pitch + 1]), vy);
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
    for (int y = c.y; y < c.y + c.h; ++y)
        storeRow(t.pixels + size_t(y) * size_t(t.pitch) + c.x, nullptr, v, c.w, stream);
    storesDone(stream);
}

void fill(Target& t, const Clip& clip, float x0, float y0, float x1, float y1, Modulation m) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || m.a == 0) return;
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) return;  // infinities fill on
    const int px0 = firstCenter(std::min(x0, x1), c.x, c.x + c.w), px1 = firstCenter(std::max(x0, x1), c.x, c.x + c.w);
    const int py0 = firstCenter(std::min(y0, y1), c.y, c.y + c.h), py1 = firstCenter(std::max(y0, y1), c.y, c.y + c.h);
    if (px1 <= px0) return;
    const uint32_t s = uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
    // A large opaque fill (a flat sky, a cover) stores past the caches, as a clear does.
    const bool stream = m.a == 255 && (long long)(px1 - px0) * (py1 - py0) >= kStreamPixels;
    for (int y = py0; y < py1; ++y) {
        uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch) + px0;
        if (stream)
            storeRow(row, nullptr, s | kOpaque, px1 - px0, true);
        else
            fillRow(row, px1 - px0, s);
    }
    storesDone(stream);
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
    auto nearest = [](double v, int hi) { return clampToInt(floorOf(v + 0.5), 0, hi); };
    j.tx0 = nearest(sx0, img.width());
    j.tx1 = nearest(sx1, img.width());
    j.ty0 = nearest(sy0, img.height());
    j.ty1 = nearest(sy1, img.height());
    if (j.tx1 <= j.tx0 || j.ty1 <= j.ty0) return;
    const double kx = (double(sx1) - sx0) / (double(dx1) - dx0), ky = (double(sy1) - sy0) / (double(dy1) - dy0);
    j.ax = {dx0, sx0, sx1, kx, flipX};
    j.ay = {dy0, sy0, sy1, ky, flipY};
    const bool exact = std::fabs(kx - 1) < 1e-3 && std::fabs(ky - 1) < 1e-3;
    if (exact)
        copyExact(j);
    else
        copyScaled(j);
}

namespace {

// One triangle of the list, checked: its vertices exist and lie at finite positions, it has
// area and a visible colour.
struct Tri {
    const Vertex* v[3];
    double area;  // twice the signed area
};

bool triangleAt(const Vertex* v, int vertexCount, const int* idx, int i, Tri& out) {
    for (int k = 0; k < 3; ++k) {
        const int n = idx[i + k];
        if (n < 0 || n >= vertexCount) return false;
        out.v[k] = &v[n];
        if (!finite(v[n].x) || !finite(v[n].y)) return false;
    }
    const Vertex &a = *out.v[0], &b = *out.v[1], &c = *out.v[2];
    out.area = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    return a.a != 0 && std::fabs(out.area) > 1e-6;
}

inline double cross(const TriVertex& o, const TriVertex& a, const TriVertex& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Texture coordinate planes of a triangle, in texel units less the half texel of bilinear taps.
void planesOf(const Tri& t, const Image& img, Plane& pu, Plane& pv) {
    const double W = img.width(), H = img.height();
    const TriVertex p[3] = {{t.v[0]->x, t.v[0]->y}, {t.v[1]->x, t.v[1]->y}, {t.v[2]->x, t.v[2]->y}};
    auto plane = [&](const double* a) {
        const double dx = ((a[1] - a[0]) * (p[2].y - p[0].y) - (a[2] - a[0]) * (p[1].y - p[0].y)) / t.area;
        const double dy = ((a[2] - a[0]) * (p[1].x - p[0].x) - (a[1] - a[0]) * (p[2].x - p[0].x)) / t.area;
        return Plane{a[0], dx, dy, p[0].x, p[0].y};
    };
    double u[3], w[3];
    for (int k = 0; k < 3; ++k) {
        u[k] = double(t.v[k]->u) * W - 0.5;
        w[k] = double(t.v[k]->v) * H - 0.5;
    }
    pu = plane(u);
    pv = plane(w);
}

// Two consecutive triangles that share an edge, lie on its two sides, form a convex quad and
// agree on colour and texture mapping (a picture's two halves) are drawn as that quad: one span
// per row instead of two. The pixels are the same, since a row's split at the shared edge is
// exactly where one triangle's span ends and the other's begins.
bool quadOf(const Tri& a, const Tri& b, const Image* img, const Plane& pu, const Plane& pv, TriVertex out[4]) {
    const Vertex &c0 = *a.v[0], &c1 = *b.v[0];
    if (c0.r != c1.r || c0.g != c1.g || c0.b != c1.b || c0.a != c1.a) return false;
    // The vertex of `a` off the shared edge, and the one of `b`.
    int offA = -1, offB = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        bool in = false;
        for (int j = 0; j < 3; ++j) in = in || a.v[i] == b.v[j];
        if (in)
            ++shared;
        else
            offA = i;
    }
    for (int j = 0; j < 3; ++j) {
        bool in = false;
        for (int i = 0; i < 3; ++i) in = in || a.v[i] == b.v[j];
        if (!in) offB = j;
    }
    if (shared != 2 || offA < 0 || offB < 0) return false;
    const Vertex* q[4] = {a.v[offA], a.v[(offA + 1) % 3], b.v[offB], a.v[(offA + 2) % 3]};
    for (int k = 0; k < 4; ++k) out[k] = {q[k]->x, q[k]->y};
    double sign = 0;
    for (int k = 0; k < 4; ++k) {
        const double turn = cross(out[k], out[(k + 1) % 4], out[(k + 2) % 4]);
        if (turn == 0 || (sign != 0 && (turn > 0) != (sign > 0))) return false;
        sign = turn;
    }
    if (img) {
        // The fourth corner's texture coordinates as the first triangle's plane predicts them.
        const double x = q[2]->x, y = q[2]->y;
        if (std::fabs(pu.at(x, y) - (double(q[2]->u) * img->width() - 0.5)) > 1.0 / 256 ||
            std::fabs(pv.at(x, y) - (double(q[2]->v) * img->height() - 0.5)) > 1.0 / 256)
            return false;
    }
    return true;
}

struct Edge {
    TriVertex top, bottom;  // by y, then x
    int row0, row1;         // rows whose centre lies in [top.y, bottom.y)
    bool right;             // bounds the polygon on the right
};

// A convex polygon (3 or 4 corners in order, either winding): rows whose centre lies in it,
// each row's pixels whose centre lies at or after the left edge and before the right one (the
// top-left rule, with rows half-open), so polygons sharing an edge never share a pixel.
void drawPolygon(Target& t, const Clip& c, const TriVertex* p, int k, const Sampler* sm, const Plane& pu,
                 const Plane& pv, const Modulation& m) {
    double area = 0;
    for (int e = 0; e < k; ++e) area += cross(p[0], p[e], p[(e + 1) % k]);
    Edge edges[4];
    int rows0 = c.y + c.h, rows1 = c.y;
    const int cy1 = c.y + c.h, cx1 = c.x + c.w;
    for (int e = 0; e < k; ++e) {
        const TriVertex &a = p[e], &b = p[(e + 1) % k];
        const bool down = a.y < b.y || (a.y == b.y && a.x < b.x);
        Edge& g = edges[e];
        g.top = down ? a : b;
        g.bottom = down ? b : a;
        // With y pointing down, a positive area runs clockwise on screen: edges going down bound
        // it on the right.
        g.right = down == (area > 0);
        g.row0 = firstCenter(g.top.y, c.y, cy1);
        g.row1 = firstCenter(g.bottom.y, c.y, cy1);
        if (g.row1 > g.row0) {
            rows0 = std::min(rows0, g.row0);
            rows1 = std::max(rows1, g.row1);
        }
    }
    const uint32_t solid = uint32_t(m.a) << 24 | mul255(m.r, m.a) << 16 | mul255(m.g, m.a) << 8 | mul255(m.b, m.a);
    const Factors f(m);
    // Steps per pixel along a row; one step stays below any picture size, so no row overflows.
    const double stepLimit = 1e12 / double(c.w);
    const int64_t du = sm ? fixed16(pu.dx, stepLimit) : 0, dv = sm ? fixed16(pv.dx, stepLimit) : 0;
    const double invU = du ? 1.0 / double(du) : 0, invV = dv ? 1.0 / double(dv) : 0;
    // Four rows ahead is far enough for the fetch to arrive in time (a shrunken picture, whose
    // rows lie far apart, is not worth it).
    intptr_t ahead = 0;
    if (sm && std::fabs(pv.dy) < 8 && std::fabs(pu.dy) < 8)
        ahead = intptr_t(4 * (std::lround(4 * pv.dy) * sm->bw + std::lround(4 * pu.dy)));
    for (int y = rows0; y < rows1; ++y) {
        const double cy = y + 0.5;
        double xl = 0, xr = 0;
        bool hasL = false, hasR = false;
        for (int e = 0; e < k; ++e) {
            const Edge& g = edges[e];
            if (y < g.row0 || y >= g.row1) continue;
            const double x = edgeX(g.top, g.bottom, cy);
            if (g.right)
                xr = x, hasR = true;
            else
                xl = x, hasL = true;
        }
        if (!hasL || !hasR) continue;
        const int a = firstCenter(xl, c.x, cx1), b = firstCenter(xr, c.x, cx1);
        if (b <= a) continue;
        uint32_t* row = t.pixels + size_t(y) * size_t(t.pitch);
        if (y + 2 < rows1) prefetchRow(row + 2 * size_t(t.pitch), a, b);
        if (!sm) {
            fillRow(row + a, b - a, solid);
            continue;
        }
        const double fx = a + 0.5;
        texturedSpan(row + a, b - a, fixed16(pu.at(fx, cy), 1e12), fixed16(pv.at(fx, cy), 1e12), du, dv, invU, invV,
                     ahead, *sm, f);
    }
}

}  // namespace

void triangles(Target& t, const Clip& clip, const Image* img, const Vertex* v, int vertexCount, const int* idx,
               int indexCount) {
    Clip c = bounded(t, clip);
    if (c.w <= 0 || !idx || !v) return;
    const bool textured = img && img->box().w > 0;
    if (img && !textured) return;
    Sampler sm{};
    if (textured) sm = {img, img->width(), img->height(), img->box().x, img->box().y, img->box().w, img->box().h};
    const Sampler* sampler = textured ? &sm : nullptr;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        Tri a;
        if (!triangleAt(v, vertexCount, idx, i, a)) continue;
        Plane pu{}, pv{};
        if (textured) planesOf(a, *img, pu, pv);
        const Modulation m{a.v[0]->r, a.v[0]->g, a.v[0]->b, a.v[0]->a};
        TriVertex quad[4];
        Tri b;
        if (i + 5 < indexCount && triangleAt(v, vertexCount, idx, i + 3, b) && quadOf(a, b, img, pu, pv, quad)) {
            drawPolygon(t, c, quad, 4, sampler, pu, pv, m);
            i += 3;
            continue;
        }
        const TriVertex p[3] = {{a.v[0]->x, a.v[0]->y}, {a.v[1]->x, a.v[1]->y}, {a.v[2]->x, a.v[2]->y}};
        drawPolygon(t, c, p, 3, sampler, pu, pv, m);
    }
}

void allowAvx2(bool allowed) { gAvx2Allowed.store(allowed, std::memory_order_relaxed); }

bool usesAvx2() { return useAvx2(); }

}  // namespace engine::soft
