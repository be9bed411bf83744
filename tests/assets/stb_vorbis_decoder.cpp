// The Ogg Vorbis decoder the sound checks decode with. stb_vorbis is a whole decoder in one
// header with short global macros, so it is compiled alone in this file.
#include <stb/stb_vorbis.h>
