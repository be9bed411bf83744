#pragma once
// File access. Writes that replace a file go through a temporary file, fsync and rename, so a
// crash or a full disk never leaves a half-written file under the real name. Nothing here throws:
// a read that fails (missing, a folder where a file is expected, a FIFO or device, unreadable)
// gives none and, when asked, the cause. No open ever blocks: anything but a regular file is
// refused before a read or write would wait on it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static bool exists(const std::string& path);
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string* error = nullptr);
    static std::optional<std::string> readText(const std::string& path, std::string* error = nullptr);
    // Appends a line (a '\n' is added) to a line file, first ending a last line that was cut off
    // (a crash or a full disk of an earlier writer), so the new line never glues onto it.
    static bool appendLine(const std::string& path, const std::string& line, std::string* error = nullptr);
    // Returns false and fills `error` (when given) on failure; the old file is kept then.
    static bool writeBytesAtomic(const std::string& path, const std::vector<uint8_t>& data,
                                 std::string* error = nullptr);
    static bool writeTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
    static bool remove(const std::string& path);  // a missing file is fine
    // Fails when the destination exists.
    static bool copy(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool rename(const std::string& from, const std::string& to, std::string* error = nullptr);

    // "name.tmp<digits>": what writeBytesAtomic writes before its rename (the digits are the pid).
    static bool isTemporaryName(const std::string& name);
    // Removes temporary files an interrupted write left in `folder` (not in its subfolders), except
    // those of a process still running; returns how many went.
    static int removeLeftoverTemporaries(const std::string& folder);

    // A short path is relative to the data folder and may not leave it: no absolute path, no
    // "..", no empty name.
    static bool isSafeShortPath(const std::string& shortPath);
};

}  // namespace engine
