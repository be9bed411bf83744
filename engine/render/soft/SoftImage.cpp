// Premultiplied, trimmed pictures for the software canvas. See SoftImage.h.
//
// Each row's first and last visible pixel and whether it is wholly opaque give the box, the trim
// and the spans; untrimmed, the same pass premultiplies, trimmed, only the box is made afterwards.
#include "engine/render/soft/SoftImage.h"

#include <algorithm>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {

namespace {

// c * a / 255 rounded; never a tie, so the same as (c * a + 127) / 255.
inline uint32_t premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    if (a == 0) return 0;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | m((argb >> 16) & 255) << 16 | m((argb >> 8) & 255) << 8 | m(argb & 255);
}

// R, G, B, A bytes in memory (0xAABBGGRR read as a word) to 0xAARRGGBB.
inline uint32_t swapRB(uint32_t v) { return (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16; }

struct RowNotes {
    int first = -1, last = -1;  // visible pixels (alpha above 0), -1 when none
    bool opaque = true;         // every pixel at full alpha
};

#if defined(__SSE2__)
inline __m128i premultiply4(__m128i v) {
    const __m128i z = _mm_setzero_si128(), amask = _mm_set1_epi32(int(0xFF000000u));
    auto half = [&](__m128i c) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, a), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i p = _mm_packus_epi16(half(_mm_unpacklo_epi8(v, z)), half(_mm_unpackhi_epi8(v, z)));
    return _mm_or_si128(_mm_andnot_si128(amask, p), _mm_and_si128(v, amask));
}

inline __m128i swapRB4(__m128i v) {
    const __m128i ga = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(v, ga), _mm_or_si128(_mm_and_si128(_mm_srli_epi32(v, 16), low),
                                                           _mm_slli_epi32(_mm_and_si128(v, low), 16)));
}
#endif

// Premultiplies one row into `dst` and notes what it holds.
template <bool Rgba>
RowNotes premultiplyRow(const uint32_t* src, uint32_t* dst, int w) {
    RowNotes n;
    int x = 0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128(), amask = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 4 <= w; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (Rgba) v = swapRB4(v);
        const __m128i alpha = _mm_and_si128(v, amask);
        const int full = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, amask)));
        const int seen = ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, z))) & 15;
        if (full != 15) {
            n.opaque = false;
            v = premultiply4(v);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), v);
        if (seen) {
            if (n.first < 0) n.first = x + __builtin_ctz(unsigned(seen));
            n.last = x + 31 - __builtin_clz(unsigned(seen));
        }
    }
#endif
    for (; x < w; ++x) {
        const uint32_t v = Rgba ? swapRB(src[x]) : src[x];
        const uint32_t a = v >> 24;
        if (a != 255) n.opaque = false;
        if (a) {
            if (n.first < 0) n.first = x;
            n.last = x;
        }
        dst[x] = premultiply(v);
    }
    return n;
}

// What a row holds, without writing anything (alpha sits in the top byte in either layout).
RowNotes notesOf(const uint8_t* src, int w) {
    RowNotes n;
    int x = 0;
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128(), amask = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 4 <= w; x += 4) {
        const __m128i alpha =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + size_t(x) * 4)), amask);
        if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, amask))) != 15) n.opaque = false;
        const int seen = ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, z))) & 15;
        if (seen) {
            if (n.first < 0) n.first = x + __builtin_ctz(unsigned(seen));
            n.last = x + 31 - __builtin_clz(unsigned(seen));
        }
    }
#endif
    for (; x < w; ++x) {
        uint32_t v;
        std::memcpy(&v, src + size_t(x) * 4, 4);
        if (v >> 24 != 255) n.opaque = false;
        if (v >> 24) {
            if (n.first < 0) n.first = x;
            n.last = x;
        }
    }
    return n;
}

// Hands the whole pages inside [from, to) back to the system (they read as zeros afterwards) and
// returns where the released part ends. A no-op where it is not supported.
const uint8_t* releasePages(const uint8_t* from, const uint8_t* to) {
#if defined(__linux__)
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t a = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
    const uintptr_t b = reinterpret_cast<uintptr_t>(to) & ~(page - 1);
    if (b <= a) return from;
    madvise(reinterpret_cast<void*>(a), b - a, MADV_DONTNEED);
    return reinterpret_cast<const uint8_t*>(b);
#else
    (void)to;
    return from;
#endif
}

}  // namespace

void Image::clear() {
    width_ = height_ = 0;
    box_ = {};
    opaque_ = false;
    pixels_.reset();
    stored_ = 0;
    spans_.clear();
    spans_.shrink_to_fit();
}

void Image::assign(const uint32_t* argb, int width, int height, int pitch, bool trim) {
    make(argb, width, height, pitch, trim, false);
}

void Image::assignRGBA(const uint8_t* rgba, int width, int height, bool trim) {
    make(rgba, width, height, std::max(0, width), trim, true);
}

uint32_t* Image::allocate(size_t count) {
    pixels_.reset();  // the old pixels go first
    stored_ = kSkew + count;
    pixels_.reset(new uint32_t[stored_]);
    return pixels_.get() + kSkew;
}

void Image::takeRGBA(uint8_t* rgba, int width, int height) {
    make(rgba, width, height, std::max(0, width), true, true, true);
}

void Image::make(const void* src, int width, int height, int pitch, bool trim, bool rgba, bool release) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    const int w = width_, h = height_;
    auto source = [&](int y) { return static_cast<const uint8_t*>(src) + size_t(y) * size_t(pitch) * 4; };
    // Row notes: where each row's visible pixels lie, and whether all are opaque.
    spans_.assign(size_t(h) * 2, 0);
    opaque_ = w > 0 && h > 0;
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    auto note = [&](int y, const RowNotes& n) {
        opaque_ = opaque_ && n.opaque;
        if (n.first < 0) return;
        x0 = std::min(x0, n.first);
        x1 = std::max(x1, n.last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
        spans_[size_t(y) * 2] = n.first;
        spans_[size_t(y) * 2 + 1] = n.last + 1;
    };
    // Premultiplies `count` pixels of source row `y` from column `from` into `dst`.
    auto made = [&](int y, int from, int count, uint32_t* dst) {
        const uint8_t* row = source(y) + size_t(from) * 4;
        if (!rgba) return premultiplyRow<false>(reinterpret_cast<const uint32_t*>(row), dst, count);
        std::memcpy(dst, row, size_t(count) * 4);  // bytes need not be word-aligned
        return premultiplyRow<true>(dst, dst, count);
    };
    if (!trim) {
        box_ = {0, 0, w, h};
        uint32_t* px = allocate(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) note(y, made(y, 0, w, px + size_t(y) * size_t(w)));
        return;
    }
    // Trimmed: find the box first, then make only its pixels, in place.
    for (int y = 0; y < h; ++y) note(y, notesOf(source(y), w));
    if (x1 <= x0 || y1 <= y0) x0 = x1 = y0 = y1 = 0;
    const int bw = x1 - x0, bh = y1 - y0;
    box_ = {x0, y0, bw, bh};
    // Rows above the box are never read again: given back before the box is allocated. Then the
    // rows copied, in steps of at least 256 KB.
    const uint8_t* released = static_cast<const uint8_t*>(src);
    auto releaseUpTo = [&](int y) {
        if (!release) return;
        const uint8_t* to = source(std::min(y, h));
        if (to - released >= (256 << 10)) released = releasePages(released, to);
    };
    releaseUpTo(y0);
    uint32_t* px = allocate(size_t(bw) * size_t(bh));
    for (int y = 0; y < bh; ++y) {
        made(y + y0, x0, bw, px + size_t(y) * size_t(bw));
        releaseUpTo(y + y0 + 1);
        int32_t* to = spans_.data() + size_t(y) * 2;
        const int32_t* from = spans_.data() + size_t(y + y0) * 2;
        const bool empty = from[1] <= from[0];
        const int32_t a = empty ? 0 : from[0] - x0, b = empty ? 0 : from[1] - x0;
        to[0] = a;
        to[1] = b;
    }
    spans_.resize(size_t(bh) * 2);
    spans_.shrink_to_fit();
}

}  // namespace engine::soft
