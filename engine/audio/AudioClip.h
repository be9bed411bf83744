#pragma once
// A sound file known by name. Its length is read from the file (a WAV header, or an Ogg Vorbis
// stream's last page), so playback state is the same with or without an audio device.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    std::string path;   // absolute file path
    double length = 0;  // seconds; 0 when the file could not be read
    bool valid = false;

    // Loads (and caches by path) a clip relative to the assets folder, e.g. "audio/Button.wav" or "audio/Hello.ogg".
    // A missing or unreadable file gives an invalid clip and an error line.
    static std::shared_ptr<AudioClip> load(const std::string& assetRelativePath);
    // Reads the duration of a PCM WAV file; negative when it is not one.
    static double wavLength(const std::string& path);
    // The same for an Ogg Vorbis file.
    static double oggLength(const std::string& path);
    // By the file's content: WAV or Ogg Vorbis; negative when it is neither or cannot be read.
    static double fileLength(const std::string& path);
};

}  // namespace engine
