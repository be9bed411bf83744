// stb_vorbis is a whole decoder in one header with short global macros, so it lives alone in
// this file; only the length query leaves it.
#include "engine/audio/AudioClip.h"

#include <stb/stb_vorbis.h>

namespace engine {

double AudioClip::oggLength(const std::string& path) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!v) return -1;
    double seconds = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    return seconds > 0 ? seconds : -1;
}

}  // namespace engine
