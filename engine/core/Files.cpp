/*
 * Reads whole files, appends lines and replaces files through POSIX descriptors, and leaves the
 * simpler operations to std::filesystem with error codes instead of exceptions. Both read calls
 * share one template loop. Both atomic writes share one routine that fills a temporary sibling
 * named after the process id, flushes it and renames it over the target. The cleanup of leftovers
 * looks for that same name pattern.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

namespace {
// Writes all of it, retrying after signals; false with errno set on failure.
bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            // The signal came before any byte was taken, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked: when 4 of 10 are taken, p moves on by 4 and 6
        // remain for the next pass.
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Reads a whole regular file into `out`; false with the cause in `error` otherwise.
template <class Buffer>
bool readWhole(const std::string& path, Buffer& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = "cannot read " + path + ": " + why;
        return false;
    };
    // O_NONBLOCK: a FIFO or device in a file's place would otherwise block open() itself, before
    // fstat could refuse it. It has no effect on a regular file's reads.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    // Tested on the open descriptor, so the file judged here is the one read below even if the
    // path is changed meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        return fail(dir ? "it is a folder, not a file" : "not a regular file");
    }
    out.clear();
    // The size is only a hint; the loop reads until end of file, so a file that grows or shrinks
    // after fstat is still handled.
    out.reserve(size_t(st.st_size));
    char chunk[16384];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may change errno, so the cause of the failed read is kept first.
            int saved = errno;
            ::close(fd);
            return fail(std::strerror(saved));
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}
}  // namespace

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path, std::string* error) {
    std::vector<uint8_t> data;
    if (!readWhole(path, data, error)) return std::nullopt;
    return data;
}

std::optional<std::string> Files::readText(const std::string& path, std::string* error) {
    std::string text;
    if (!readWhole(path, text, error)) return std::nullopt;
    return text;
}

bool Files::appendLine(const std::string& path, const std::string& line, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path + ": " + std::strerror(errno);
        return false;
    };
    // Opened for reading as well, because the last byte is read back below.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return fail("cannot open");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        if (error) *error = "cannot append to " + path + ": not a regular file";
        return false;
    }
    std::string out;
    out.reserve(line.size() + 2);
    if (st.st_size > 0) {
        char last = 0;
        // For "a\nb" the size is 3 and the byte at offset 2 is 'b', so out starts with '\n' and
        // closes that line first.
        if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') out += '\n';
    }
    out += line;
    out += '\n';
    // One write: O_APPEND keeps the line whole against other appenders.
    if (!writeAll(fd, out.data(), out.size())) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return fail("cannot append to");
    }
    // close can report a delayed write error, so its result decides success too.
    if (::close(fd) != 0) return fail("cannot close");
    return true;
}

static bool writeAtomic(const std::string& path, const void* data, size_t size, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    fs::path target(path);
    // The error is dropped here; a folder that is still missing makes the open below fail, and
    // that is reported.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Placed beside the target because rename cannot cross file systems. Process 321 writing
    // "a.json" uses "a.json.tmp321". The name is the same for each write of this path by one
    // process, so such writes must not overlap.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    ::unlink(tmp.c_str());  // whatever an earlier run left there, so O_EXCL makes a fresh regular file
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return fail("cannot create " + tmp);
    if (!writeAll(fd, data, size)) {
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot write " + tmp);
    }
    // The data must reach the disk before the rename; the other way round, a crash could leave the
    // real name on an empty or partial file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot flush " + tmp);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot rename to " + path);
    }
    return true;
}

bool Files::writeBytesAtomic(const std::string& path, const std::vector<uint8_t>& data, std::string* error) {
    return writeAtomic(path, data.data(), data.size(), error);
}

bool Files::writeTextAtomic(const std::string& path, const std::string& text, std::string* error) {
    return writeAtomic(path, text.data(), text.size(), error);
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // The result of fs::remove is not used, since it is false for a missing path while ec stays
    // clear.
    return !ec;
}

bool Files::copy(const std::string& from, const std::string& to, std::string* error) {
    if (exists(to)) {
        if (error) *error = "destination exists: " + to;
        return false;
    }
    // The whole source is held in memory, so the new name appears only once the copy is complete.
    auto data = readBytes(from);
    if (!data) {
        if (error) *error = "cannot read " + from;
        return false;
    }
    return writeBytesAtomic(to, *data, error);
}

bool Files::rename(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    // Unlike copy, this replaces a file that already exists at the destination.
    fs::rename(from, to, ec);
    if (ec && error) *error = ec.message();
    return !ec;
}

bool Files::isTemporaryName(const std::string& name) {
    size_t at = name.rfind(".tmp");
    // Needs text before the marker and at least one character after it: "a.tmp42" passes, ".tmp42"
    // and "a.tmp" do not.
    if (at == std::string::npos || at == 0 || at + 4 == name.size()) return false;
    for (size_t i = at + 4; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

int Files::removeLeftoverTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!isTemporaryName(name)) continue;
        // A writer still alive (another instance on the same folder) keeps its file.
        long pid = std::strtol(name.c_str() + name.rfind(".tmp") + 4, nullptr, 10);
        // Signal 0 delivers nothing and only asks whether the process exists. Files carrying our
        // own pid are removed, so this must not run while this process is writing in the folder.
        // The upper bound keeps the cast to pid_t exact.
        if (pid > 0 && pid != long(::getpid()) && pid <= long(INT32_MAX) && ::kill(pid_t(pid), 0) == 0) continue;
        std::error_code rec;
        // A folder with a matching name fits none of these and stays. For a symlink the link
        // itself goes, not its target.
        if (it->is_symlink(rec) || it->is_regular_file(rec) || it->is_fifo(rec) || it->is_other(rec)) {
            if (fs::remove(it->path(), rec)) ++removed;
        }
    }
    return removed;
}

bool Files::isSafeShortPath(const std::string& shortPath) {
    if (shortPath.empty() || shortPath.front() == '/' || shortPath.front() == '\\') return false;
    // A std::string can hold a zero byte, but system calls stop at it, so the path opened would
    // differ from the one checked.
    if (shortPath.find('\0') != std::string::npos) return false;
    fs::path p(shortPath);
    // Compared part by part, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    // Backslash separators are not separators here, but refuse "..\" forms too.
    if (shortPath.find("..\\") != std::string::npos || shortPath.find("\\..") != std::string::npos) return false;
    return true;
}

}  // namespace engine
