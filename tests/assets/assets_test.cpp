// Checks the art and sound kit on disk: every clip of the sound list decodes
// as the engine expects and is neither silent nor clipped; every SVG is
// well-formed with a size; every rig names images that exist.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#define STB_VORBIS_HEADER_ONLY  // the decoder itself is compiled once, in stb_vorbis_decoder.cpp
#include <stb/stb_vorbis.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Asset paths are joined to this folder; FilesUnder returns paths relative to it, and the tests
// join them back.
const fs::path kRoot = ZUBBY_SOURCE_DIR;

// A file that can't be opened reads as an empty string, which ParseWav then refuses as "not
// RIFF/WAVE" and ParseXml as "no root element".
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so
// "assets/art/ui/logo.svg" becomes "assets_art_ui_logo_svg". Names that differ only in the
// replaced characters would collide, and it wants them unique.
std::string TestName(std::string s) {
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

// ---------------------------------------------------------------- WAV

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
    // Counts samples without dividing by channels, so the result is a length in seconds for mono,
    // which the clip test requires: 44100 samples at 22050 Hz are 2 s. A zero rate gives 0 instead
    // of a division by zero.
    double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

// Each byte goes through uint8_t first, as a negative char would otherwise spread its sign over
// the higher bits. The lowest byte comes first: 22 56 00 00 in hex is 0x5622, or 22050. The caller
// must make sure that four bytes are there.
uint32_t Le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// Walks the RIFF chunks; nullopt when the file is not a readable WAV.
std::optional<Wav> ParseWav(const std::string& b, std::string& why) {
    // The length test comes first because comparing at offset 8 throws on a shorter string. The
    // size stored in bytes 4 to 7 is not looked at, which is why the test's headers can leave it
    // zero.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        why = "not RIFF/WAVE";
        return std::nullopt;
    }
    Wav w;
    bool haveFmt = false, haveData = false;
    // A chunk header takes 8 bytes; a tail shorter than that ends the walk without an error.
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id = b.substr(at, 4);
        uint32_t len = Le32(b, at + 4);
        size_t body = at + 8;
        // Has to come before any read of the body, as the reads below trust the length. In the
        // "data past end" case the body starts at 44 and claims 255 bytes, so 299 is compared with
        // a file of 46.
        if (body + len > b.size()) {
            why = "chunk " + id + " runs past the end";
            return std::nullopt;
        }
        // The last field read ends at byte 16 of the body, hence the minimum. A shorter chunk is
        // passed over, and the file is then refused for having no fmt chunk.
        if (id == "fmt " && len >= 16) {
            w.format = Le16(b, body);
            w.channels = Le16(b, body + 2);
            w.rate = int(Le32(b, body + 4));
            w.bits = Le16(b, body + 14);
            haveFmt = true;
        } else if (id == "data") {
            // The bytes are taken as 16-bit samples whatever the fmt chunk says; the clip test
            // checks format and bits afterwards. Halving drops an odd last byte, and the copy
            // takes the host to be little-endian like the file.
            w.samples.resize(len / 2);
            std::memcpy(w.samples.data(), b.data() + body, w.samples.size() * 2);
            haveData = true;
        }
        // RIFF pads a chunk of odd length with one byte that its length leaves out, so a length of
        // 5 moves on by 6.
        at = body + len + (len & 1);
    }
    // Judged only after the walk, so the two chunks may come in either order with others between
    // them.
    if (!haveFmt || !haveData) {
        why = haveFmt ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    return w;
}

// Decodes an Ogg Vorbis file into the same shape, as the game's mixer would play it.
std::optional<Wav> DecodeOgg(const fs::path& p, std::string& why) {
    int channels = 0, rate = 0;
    short* out = nullptr;
    // The count returned is per channel and negative on failure. The decoder allocates the buffer,
    // and the caller has to free it.
    int n = stb_vorbis_decode_filename(p.c_str(), &channels, &rate, &out);
    if (n <= 0 || !out) {
        why = "not a readable Ogg Vorbis stream";
        return std::nullopt;
    }
    Wav w;
    w.format = 1;  // decoded to PCM
    w.channels = channels;
    w.rate = rate;
    w.bits = 16;
    // The channels are interleaved, so the buffer holds count times channels values. They are
    // copied before the buffer is released on the next line.
    w.samples.assign(out, out + size_t(n) * size_t(channels));
    std::free(out);
    return w;
}

// The exact extension ".ogg" picks the Vorbis decoder; any other file is read as WAV, and a wrong
// type fails there with its reason in why.
std::optional<Wav> DecodeClip(const fs::path& p, std::string& why) {
    if (p.extension() == ".ogg") return DecodeOgg(p, why);
    return ParseWav(ReadFile(p), why);
}

TEST(WavParser, RejectsBrokenFiles) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The explicit lengths here and below are needed because the literals contain zero bytes, at
    // which a plain conversion to string would stop.
    std::string header = std::string("RIFF\0\0\0\0WAVE", 12);
    // 24 bytes: the id, a length of 16, then format 1, one channel, 22050 Hz, the byte rate, the
    // block size and 16 bits.
    std::string fmt = std::string("fmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 24);
    const Case cases[] = {
        {"empty", ""},
        {"not riff", std::string("RIFX\0\0\0\0WAVE", 12)},
        {"no chunks", header},
        {"fmt only", header + fmt},
        {"data past end", header + fmt + std::string("data\xff\0\0\0\0\0", 10)},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseWav(c.bytes, why).has_value()) << c.what;
    }
    std::string why;
    // Four bytes of data make two samples, 01 00 and ff 7f, which read as 1 and 32767.
    auto ok = ParseWav(header + fmt + std::string("data\4\0\0\0\x01\0\xff\x7f", 12), why);
    ASSERT_TRUE(ok.has_value()) << why;
    EXPECT_EQ(ok->rate, 22050);
    EXPECT_EQ(ok->samples, (std::vector<int16_t>{1, 32767}));
}

TEST(OggLength, BrokenOrCutFilesHaveNoLength) {
    const std::string song = ReadFile(kRoot / "assets/audio/MainMenu.ogg");
    // The cuts and the search below need that many bytes; a shorter file would make the "cut"
    // cases meaningless.
    ASSERT_GT(song.size(), 4096u);
    std::string notVorbis = song.substr(0, 4096);
    // Only the first "vorbis" is replaced, by a word of the same length, so no other byte moves.
    // Were the word missing, replace would throw.
    notVorbis.replace(notVorbis.find("vorbis"), 6, "theora");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // 27 bytes are the fixed part of an Ogg page header, so the third case ends before the page's
    // segment table.
    const Case cases[] = {
        {"empty", ""},
        {"not ogg", "RIFF and more bytes than an Ogg page header holds"},
        {"page header only", song.substr(0, 27)},
        {"cut off after its headers", song.substr(0, 3000)},
        {"another codec", notVorbis},
    };
    const fs::path dir = fs::temp_directory_path() / ("zubby-ogg-length-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        const fs::path f = dir / "clip.ogg";
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before its length is asked for. Each case overwrites the same file.
        std::ofstream(f, std::ios::binary) << c.bytes;
        // A negative length is the sign of failure; 0 would not pass.
        EXPECT_LT(engine::AudioClip::oggLength(f.string()), 0) << c.what;
    }
    fs::remove_all(dir);
}

// Parsing without exceptions turns a missing or broken file into a discarded value, for which
// is_array() is false. SoundNames can then return an empty list while the tests are being
// registered, and the failure shows up in EntriesAreWellFormedAndUnique.
json LoadSounds() {
    std::ifstream in(kRoot / "content/audio/sounds.json");
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Supplies the parameters of ClipTest, so it runs before any test body. Entries without a string
// name are passed over here and reported by EntriesAreWellFormedAndUnique.
std::vector<std::string> SoundNames() {
    std::vector<std::string> names;
    json j = LoadSounds();
    if (j.is_array())
        for (const json& e : j)
            if (e.is_object() && e.contains("name") && e["name"].is_string()) names.push_back(e["name"]);
    return names;
}

// Every clip name the game addresses; the list may hold more, never fewer.
const char* const kRequiredClips[] = {
    "MainMenu",        "GAME1",       "GAME2",        "GAME3",   "Gameplay0", "Gameplay1",   "Random1",
    "Random2",         "Random3",     "Random4",      "Random5", "Random6",   "Random7",     "Random8",
    "Scary",           "Button",      "DropFail",     "Drag",    "True",      "WrongItem",   "Popup",
    "Finish_MiniGame", "Finish_Room", "Bowl_PutDown", "MoCuaXe", "XeBus",     "TrungMocRa",  "TachTrung",
    "MoTrung",         "Spawn",       "Nem",          "AnMung",  "CoiTau",    "ThankyouBoy", "ThankyouGirl",
    "FailBoy",         "FailGirl",    "Hello",        "Googbye", "WOW",       "Teacher",     "Cuoi",
    "Hooray",          "GoodbyeTeam", "Intro1",       "Intro2",  "Red",       "White",       "Orange",
    "Violet",
};

TEST(SoundList, EntriesAreWellFormedAndUnique) {
    json j = LoadSounds();
    ASSERT_TRUE(j.is_array()) << "content/audio/sounds.json is not a JSON array";
    std::set<std::string> seen;
    for (const json& e : j) {
        ASSERT_TRUE(e.is_object());
        std::string name = e.value("name", "");
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        // ClipTest looks entries up by name and gets one test per name, so a duplicate would hide
        // an entry and clash as a test name.
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
        EXPECT_TRUE(e.contains("clip") && e["clip"].is_string());
        std::string out = e.value("output", "");
        EXPECT_TRUE(out == "Music" || out == "SFX" || out == "Voice") << out;
        // The default of -1 makes a missing volume or pitch fail the checks against zero.
        double vol = e.value("volume", -1.0), pitch = e.value("pitch", -1.0);
        EXPECT_GT(vol, 0.0);
        EXPECT_LE(vol, 1.0);
        EXPECT_GT(pitch, 0.0);
        // music loops; a looping effect or voice would never stop by itself
        EXPECT_EQ(e.value("loop", false), out == "Music");
    }
}

// The check goes one way only: an extra name in the list passes, a missing one is reported by
// name.
TEST(SoundList, HoldsEveryClipTheGameAddresses) {
    std::vector<std::string> names = SoundNames();
    for (const char* need : kRequiredClips) EXPECT_NE(std::find(names.begin(), names.end(), need), names.end()) << need;
}

TEST(SoundList, VoicesAreLouderThanMusic) {
    // Each start value is the far end of the volume range, so the first clip of its kind replaces
    // it. The quietest voice has to be strictly above the loudest music, and a voice without a
    // volume counts as 0 and fails.
    double maxMusic = 0, minVoice = 1;
    for (const json& e : LoadSounds()) {
        if (e.value("output", "") == "Music") maxMusic = std::max(maxMusic, e.value("volume", 0.0));
        if (e.value("output", "") == "Voice") minVoice = std::min(minVoice, e.value("volume", 0.0));
    }
    EXPECT_LT(maxMusic, minVoice);
}

// The parameter is a clip's name from the sound list, so each clip passes or fails as a test of
// its own.
class ClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ClipTest, DecodesWithSaneLengthAndLoudness) {
    json entry;
    // The entry stays null when no name matches, which the next assertion catches. With duplicates
    // the last one would be tested.
    for (const json& e : LoadSounds())
        if (e.value("name", "") == GetParam()) entry = e;
    ASSERT_TRUE(entry.is_object());
    fs::path path = kRoot / "assets/audio" / entry.value("clip", "");
    // An entry without a clip leaves the path at the audio folder itself, which exists but is no
    // regular file.
    ASSERT_TRUE(fs::is_regular_file(path)) << path;
    std::string why;
    auto wav = DecodeClip(path, why);
    ASSERT_TRUE(wav.has_value()) << path << ": " << why;
    // short effects stay WAV (no decoding on play); music and voices are Ogg Vorbis
    std::string output = entry.value("output", "");
    EXPECT_EQ(path.extension().string(), output == "SFX" ? ".wav" : ".ogg") << output;
    // The same four values are demanded of both file types, since DecodeOgg reports its output as
    // 16-bit PCM. Mono is also what makes Seconds() right in the length checks that follow.
    EXPECT_EQ(wav->format, 1) << "PCM";
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->bits, 16);
    // At 22050 Hz the limits are 1103 and 661500 samples.
    EXPECT_GE(wav->Seconds(), 0.05);
    EXPECT_LE(wav->Seconds(), 30.0);
    // The game reads a clip's length from the file without decoding it: the same length.
    EXPECT_NEAR(engine::AudioClip::fileLength(path.string()), wav->Seconds(), 1e-3);

    // Summed as double, because a single squared sample can pass 1,000 million and a few of them
    // would overflow an int.
    double sum = 0;
    size_t fullScale = 0;
    for (int16_t s : wav->samples) {
        sum += double(s) * s;
        // Both ends of the range count, and -32768 falls under the second test.
        if (s >= 32767 || s <= -32767) ++fullScale;
    }
    // The mean is taken over at least 1, so an empty clip gives 0 and not a division by zero.
    // Dividing by 32768 puts the result between 0 and 1, which makes the limit of 0.01 a level of
    // about 328 in 16-bit samples.
    double rms = std::sqrt(sum / std::max<size_t>(1, wav->samples.size())) / 32768.0;
    EXPECT_GT(rms, 0.01) << "nearly silent";
    // a few full-scale samples can be a peak; more means the clip was clipped
    EXPECT_LE(fullScale, wav->samples.size() / 1000) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Sounds, ClipTest, ::testing::ValuesIn(SoundNames()),
                         [](const auto& info) { return TestName(info.param); });

// ---------------------------------------------------------------- SVG

struct XmlRoot {
    // Only the root's name and attributes are kept; inner elements are checked and then forgotten.
    std::string name;
    std::map<std::string, std::string> attrs;
};

// Minimal well-formedness check: balanced tags, quoted attributes, one root.
std::optional<XmlRoot> ParseXml(const std::string& s, std::string& why) {
    // The names of the elements still open, innermost last. Empty means the position is outside
    // the root, before or after it.
    std::vector<std::string> open;
    std::optional<XmlRoot> root;
    size_t i = 0;
    // The position is captured by reference, so the message gives its value at the time of the
    // failure. While a tag is being read that is the tag's first byte, because only j moves until
    // the tag is complete.
    auto fail = [&](const std::string& m) {
        why = m + " at byte " + std::to_string(i);
        return std::nullopt;
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            // Between tags, text inside an element passes unread; outside the root only white
            // space is allowed.
            if (open.empty() && !std::isspace(static_cast<unsigned char>(s[i]))) return fail("text outside the root");
            ++i;
            continue;
        }
        // Moves just past the end mark, or leaves the position alone when there is none, so that
        // the error points at the opening.
        auto skipTo = [&](const char* end) {
            size_t e = s.find(end, i);
            if (e == std::string::npos) return false;
            i = e + std::strlen(end);
            return true;
        };
        // Must come before the declaration check, which also matches a comment's first two
        // characters and would end it at the first '>' inside its text.
        if (s.compare(i, 4, "<!--") == 0) {
            if (!skipTo("-->")) return fail("unclosed comment");
            continue;
        }
        if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
            if (!skipTo(">")) return fail("unclosed declaration");
            continue;
        }
        // When '<' is the very last character, the index equals the string's size, where
        // std::string gives a zero character. The name then comes out empty and the tag is
        // refused.
        bool closing = s[i + 1] == '/';
        size_t j = i + (closing ? 2 : 1);
        size_t n0 = j;
        while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == ':' || s[j] == '-' ||
                                s[j] == '_' || s[j] == '.'))
            ++j;
        std::string name = s.substr(n0, j - n0);
        if (name.empty()) return fail("tag without a name");
        std::map<std::string, std::string> attrs;
        bool selfClosing = false;
        // One round per attribute, until the end of the tag. A self-closing end is accepted only
        // for an opening tag; in a closing tag the slash falls through to the attribute error.
        for (;;) {
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            if (j >= s.size()) return fail("unclosed tag <" + name);
            if (s[j] == '>') {
                ++j;
                break;
            }
            if (s.compare(j, 2, "/>") == 0 && !closing) {
                selfClosing = true;
                j += 2;
                break;
            }
            if (closing) return fail("attributes in a closing tag");
            size_t a0 = j;
            // A stray slash ends the name at once, so it is refused as an empty attribute name. In
            // the "viewBox=0" case the name is fine and the missing quote fails a few lines on.
            while (j < s.size() && s[j] != '=' && !std::isspace(static_cast<unsigned char>(s[j])) && s[j] != '>' &&
                   s[j] != '/')
                ++j;
            std::string an = s.substr(a0, j - a0);
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            if (an.empty() || j >= s.size() || s[j] != '=') return fail("attribute without value in <" + name);
            ++j;
            while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
            if (j >= s.size() || (s[j] != '"' && s[j] != '\'')) return fail("unquoted attribute " + an);
            char q = s[j];
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            size_t e = s.find(q, j + 1);
            if (e == std::string::npos) return fail("unterminated attribute " + an);
            std::string v = s.substr(j + 1, e - j - 1);
            if (v.find('<') != std::string::npos) return fail("'<' inside attribute " + an);
            // emplace keeps the first value and reports false for a name already there, which is
            // how the case with two "a" attributes fails.
            if (!attrs.emplace(an, v).second) return fail("repeated attribute " + an);
            j = e + 1;
        }
        // From here on an error gives the byte after the tag, not its start.
        i = j;
        if (closing) {
            // A closing tag has to match the innermost open element: with "g" left open, a closing
            // "svg" meets "g" on top and is refused.
            if (open.empty() || open.back() != name) return fail("mismatched </" + name + ">");
            open.pop_back();
            continue;
        }
        // An opening tag met with nothing open is at root level. The first becomes the root and a
        // second is an error, also when the first closed itself and never went on the stack.
        if (open.empty()) {
            if (root) return fail("second root element <" + name + ">");
            root = XmlRoot{name, attrs};
        }
        if (!selfClosing) open.push_back(name);
    }
    // Running out of text is no success by itself: a path element never closed is found only here,
    // as is a text with no element at all.
    if (!open.empty()) return fail("unclosed <" + open.back() + ">");
    if (!root) return fail("no root element");
    return root;
}

// Splits at white space and commas alike, so "0,0 10,10" and "0 0 10 10" both give four numbers.
// Reading a piece stops at the first thing in it that is no number, which leaves the list short.
std::vector<double> Numbers(const std::string& s) {
    std::vector<double> out;
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) {
        for (char& c : tok)
            if (c == ',') c = ' ';
        std::istringstream t(tok);
        double v;
        while (t >> v) out.push_back(v);
    }
    return out;
}

// Width/height or viewBox: the size the engine rasterises at.
bool HasSize(const XmlRoot& r) {
    // A viewBox decides alone: if it is bad, width and height are not consulted. Its third and
    // fourth numbers are the size, so "0 0 0 10" has a width of 0 and fails.
    if (auto vb = r.attrs.find("viewBox"); vb != r.attrs.end()) {
        auto n = Numbers(vb->second);
        return n.size() == 4 && n[2] > 0 && n[3] > 0;
    }
    auto w = r.attrs.find("width"), h = r.attrs.find("height");
    // atof gives 0 for text that doesn't start with a number, so such a size fails the test for
    // being above zero.
    return w != r.attrs.end() && h != r.attrs.end() && std::atof(w->second.c_str()) > 0 &&
           std::atof(h->second.c_str()) > 0;
}

TEST(XmlChecker, TellsGoodFromBroken) {
    struct Case {
        const char* svg;
        bool wellFormed;
        bool sized;
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" viewBox="0 0 10 10"><g><rect/></g></svg>)", true, true},
        {R"(<?xml version="1.0"?><!-- c --><svg width="4" height="5"/>)", true, true},
        {R"(<svg viewBox="0 0 0 10"></svg>)", true, false},
        {R"(<svg width="4"></svg>)", true, false},
        {R"(<svg viewBox="0 0 1 1"><g></svg>)", false, false},
        {R"(<svg viewBox=0></svg>)", false, false},
        {R"(<svg a="1" a="2"></svg>)", false, false},
        {R"(<svg></svg><svg></svg>)", false, false},
        {R"(<svg><!-- open </svg>)", false, false},
        {R"(<svg viewBox="0 0 1 1"><path d="M0 0"></svg>)", false, false},
    };
    for (const Case& c : cases) {
        std::string why;
        auto r = ParseXml(c.svg, why);
        EXPECT_EQ(r.has_value(), c.wellFormed) << c.svg << " " << why;
        // The size is compared only for text that parsed, so the sized flag of a broken case has
        // no effect.
        if (r) {
            EXPECT_EQ(HasSize(*r), c.sized) << c.svg;
        }
    }
}

// A missing folder gives an empty list, where the directory iterator would throw while the tests
// are being registered. The order of a directory walk is unspecified, so the paths are sorted to
// keep the test order steady. The suffix is compared only when the path is long enough, as the
// subtraction would otherwise wrap around.
std::vector<std::string> FilesUnder(const fs::path& dir, const std::string& suffix) {
    std::vector<std::string> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string p = e.path().string();
        if (e.is_regular_file() && p.size() >= suffix.size() &&
            p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(fs::relative(e.path(), kRoot).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The parameter is a picture's path relative to the source root.
class SvgTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SvgTest, IsWellFormedSvgWithASize) {
    std::string why;
    auto root = ParseXml(ReadFile(kRoot / GetParam()), why);
    ASSERT_TRUE(root.has_value()) << GetParam() << ": " << why;
    EXPECT_EQ(root->name, "svg");
    EXPECT_TRUE(HasSize(*root)) << "needs a viewBox or width and height";
}

INSTANTIATE_TEST_SUITE_P(Art, SvgTest, ::testing::ValuesIn(FilesUnder(kRoot / "assets/art", ".svg")),
                         [](const auto& info) { return TestName(info.param); });

// Files the scenes refer to by name.
const char* const kRequiredArt[] = {
    "ui/home1.svg",
    "ui/home2.svg",
    "ui/logo.svg",
    "ui/cover.svg",
    "ui/btn_play.svg",
    "ui/btn_home.svg",
    "ui/btn_replay.svg",
    "ui/btn_next.svg",
    "ui/btn_menu.svg",
    "ui/btn_close.svg",
    "ui/btn_game.svg",
    "ui/panel_select.svg",
    "ui/panel_finish.svg",
    "ui/btn_game1.svg",
    "ui/btn_game10.svg",
    "fx/sparkle.svg",
    "fx/light.svg",
    "fx/smoke.svg",
    "fx/blast.svg",
    "fx/drag_sparkle.svg",
    "fx/bubble1.svg",
    "fx/bubble2.svg",
    "fx/bubble3.svg",
    "tutorial/hand.svg",
    "game1/background.svg",
    "game1/line.svg",
    "game1/peg.svg",
    "game1/basket.svg",
    "game1/intro.svg",
    "game1/picked.svg",
    "game2/hills.svg",
    "game2/exhaust_smoke.svg",
    "game2/bus_stop.svg",
    "game2/bus_red.svg",
    "game2/bus_white.svg",
    "game2/bus_orange.svg",
    "game2/bus_violet.svg",
    "game2/roof_red.svg",
    "game2/roof_white.svg",
    "game2/roof_orange.svg",
    "game2/roof_violet.svg",
    "game10/locomotive.svg",
    "game10/wheel.svg",
    "game10/car_back_orange.svg",
    "game10/car_back_white.svg",
    "game10/car_back_violet.svg",
    "game10/car_back_red.svg",
    "game10/car_front_orange.svg",
    "game10/car_front_white.svg",
    "game10/car_front_violet.svg",
    "game10/car_front_red.svg",
};

TEST(ArtKit, HasEveryNamedPicture) {
    for (const char* f : kRequiredArt) EXPECT_TRUE(fs::is_regular_file(kRoot / "assets/art" / f)) << f;
}

// Six types in ten colours make 60 files, named like "socks_red.svg".
TEST(ArtKit, HasEveryClothesTypeInEveryColour) {
    const char* types[] = {"socks", "shirt", "trousers", "gloves", "hat", "scarf"};
    const char* colours[] = {"red", "blue", "yellow", "pink", "green", "white", "orange", "violet", "black", "brown"};
    for (const char* t : types)
        for (const char* c : colours) {
            std::string f = std::string(t) + "_" + c + ".svg";
            EXPECT_TRUE(fs::is_regular_file(kRoot / "assets/art/items" / f)) << f;
        }
}

// ---------------------------------------------------------------- rigs

bool ValidTrack(const json& track, size_t width, double duration) {
    // A track is a list of keys, each an array with the time first; width counts the time too, so
    // a rotation key has two numbers. An empty track is refused.
    if (!track.is_array() || track.empty()) return false;
    double last = -1;
    for (const json& k : track) {
        if (!k.is_array() || k.size() != width) return false;
        for (const json& v : k)
            if (!v.is_number()) return false;
        double t = k[0];
        // Times may repeat but not go back. The start value of -1 lets a first key at 0 pass, and
        // the small margin allows for rounding in a key placed exactly at the end.
        if (t < last || t < 0 || t > duration + 1e-9) return false;
        last = t;
    }
    return true;
}

class RigTest : public ::testing::TestWithParam<std::string> {
protected:
    // Runs before each rig test, so each gets its own parsed copy. A failed assertion here keeps
    // GoogleTest from running the test body, which would otherwise index a discarded value.
    void SetUp() override {
        std::ifstream in(kRoot / GetParam());
        rig = json::parse(in, nullptr, false);
        ASSERT_FALSE(rig.is_discarded()) << GetParam() << " is not JSON";
        // The skins name their images relative to the folder that holds the rig.
        dir = (kRoot / GetParam()).parent_path();
    }
    json rig;
    fs::path dir;
};

TEST_P(RigTest, PartsFormOneTree) {
    ASSERT_TRUE(rig["parts"].is_array());
    std::map<std::string, std::string> parent;
    for (const json& p : rig["parts"]) {
        std::string n = p.value("name", "");
        ASSERT_FALSE(n.empty());
        // An empty parent means the origin. A part with no parent field gets "?" instead, so the
        // walk below fails for it unless a part has that name.
        EXPECT_TRUE(parent.emplace(n, p.value("parent", "?")).second) << "duplicate part " << n;
        for (const char* field : {"position", "pivot", "size"})
            EXPECT_TRUE(p[field].is_array() && p[field].size() == 2) << n << "." << field;
        EXPECT_TRUE(p["order"].is_number_integer()) << n;
        for (int a = 0; a < 2; ++a) {
            // The pivot is a fraction of the part, from 0 to 1 on each axis, and a part must have
            // some extent on both.
            double pv = p["pivot"][a], sz = p["size"][a];
            EXPECT_GE(pv, 0.0) << n;
            EXPECT_LE(pv, 1.0) << n;
            EXPECT_GT(sz, 0.0) << n;
        }
    }
    for (const auto& [name, par] : parent) {
        // walk up to the origin; a missing parent or a loop never gets there
        std::string at = name;
        size_t steps = 0;
        // The step limit is what ends a loop. Two parts that name each other are followed for
        // three steps and leave a name in hand, while a sound chain of two reaches the empty name
        // after two.
        while (!at.empty() && steps++ <= parent.size()) {
            auto it = parent.find(at);
            if (it == parent.end()) break;
            at = it->second;
        }
        EXPECT_TRUE(at.empty()) << name << " does not reach the origin";
    }
}

TEST_P(RigTest, EverySkinNamesExistingImagesOfKnownParts) {
    std::set<std::string> parts;
    for (const json& p : rig["parts"]) parts.insert(p.value("name", ""));
    ASSERT_TRUE(rig["skins"].is_object());
    ASSERT_TRUE(rig["skins"].contains("default"));
    // The default skin must picture each part. Other skins may name fewer, but not a part the rig
    // lacks.
    for (const std::string& p : parts) EXPECT_TRUE(rig["skins"]["default"].contains(p)) << "default skin lacks " << p;
    for (const auto& [skin, map] : rig["skins"].items()) {
        for (const auto& [part, file] : map.items()) {
            EXPECT_TRUE(parts.count(part)) << skin << ": unknown part " << part;
            ASSERT_TRUE(file.is_string());
            EXPECT_TRUE(fs::is_regular_file(dir / file.get<std::string>())) << skin << ": " << file;
        }
    }
}

TEST_P(RigTest, AnimationsCoverThePosesAndKeyKnownParts) {
    std::set<std::string> parts;
    for (const json& p : rig["parts"]) parts.insert(p.value("name", ""));
    for (const char* a : {"idle", "run", "jump", "excited", "head_shake"})
        EXPECT_TRUE(rig["animations"].contains(a)) << "missing animation " << a;
    // Numbers per key, time included: a rotation key has one value after the time, an offset or
    // scale key has two.
    const std::map<std::string, size_t> widths = {{"rotation", 2}, {"offset", 3}, {"scale", 3}};
    for (const auto& [name, anim] : rig["animations"].items()) {
        // A missing duration reads as 0 and fails. The value is also the upper limit for key times
        // in ValidTrack.
        double dur = anim.value("duration", 0.0);
        EXPECT_GT(dur, 0.0) << name;
        for (const auto& [part, tracks] : anim["keys"].items()) {
            EXPECT_TRUE(parts.count(part)) << name << ": unknown part " << part;
            for (const auto& [kind, track] : tracks.items()) {
                auto w = widths.find(kind);
                // Has to be fatal, as the width is read through this iterator on the next line.
                ASSERT_NE(w, widths.end()) << name << "." << part << ": unknown track " << kind;
                EXPECT_TRUE(ValidTrack(track, w->second, dur)) << name << "." << part << "." << kind;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, RigTest,
                         ::testing::ValuesIn(FilesUnder(kRoot / "assets/art/characters", "rig.json")),
                         [](const auto& info) { return TestName(info.param); });

TEST(Rigs, CarryTheSkinsTheGamesSwitchTo) {
    struct Case {
        const char* rig;
        std::vector<std::string> skins;
    };
    // Skin names are matched letter by letter, so "Whilte" has to be spelled in the rigs as it is
    // here.
    const std::vector<std::string> colours = {"Red",    "Blue",   "Yellow", "Pink",  "Green",
                                              "Whilte", "Orange", "Violet", "Black", "Brown"};
    const Case cases[] = {
        {"Zubby", {"default", "Dracura"}},
        {"Moffle", {"default"}},
        {"Tizzy", {"default"}},
        {"Dorla", {"default"}},
        {"Gusko", {"default"}},
        {"ChildBoy", colours},
        {"ChildGirl", colours},
    };
    for (const Case& c : cases) {
        std::ifstream in(kRoot / "assets/art/characters" / c.rig / "rig.json");
        json rig = json::parse(in, nullptr, false);
        // Stops the whole test at the first unreadable rig, so the cases after it are not tried.
        ASSERT_FALSE(rig.is_discarded()) << c.rig;
        // The name stored inside the rig has to equal the name of its folder.
        EXPECT_EQ(rig.value("name", ""), c.rig);
        for (const std::string& s : c.skins) EXPECT_TRUE(rig["skins"].contains(s)) << c.rig << " " << s;
    }
}

}  // namespace
