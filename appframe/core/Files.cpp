// The POSIX edge of file handling: the standard library can neither flush to the disk nor tell why a write failed.

#include "appframe/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "appframe/core/Format.h"

namespace appframe {

namespace fs = std::filesystem;

namespace {

// Far above any document or report; a larger file would only exhaust the memory.
constexpr off_t kLargestFile = off_t{256} << 20;

struct SystemFailure {
    int code;
};

void Check(bool succeeded) {
    if (!succeeded) throw SystemFailure{errno};
}

std::string Cause(SystemFailure failure) {
    switch (failure.code) {
        case ENOENT:
        case ENOTDIR: return "Die Datei oder ihr Ordner ist nicht vorhanden.";
        case EACCES:
        case EPERM: return "Die Berechtigung fehlt.";
        case EROFS: return "Der Datenträger ist schreibgeschützt.";
        case ENOSPC:
        case EDQUOT: return "Auf dem Datenträger ist kein Platz mehr.";
        case EFBIG: return "Die Datei ist zu groß.";
        case EISDIR: return "Es handelt sich nicht um eine gewöhnliche Datei.";
        case ENAMETOOLONG: return "Der Name ist zu lang.";
        default: return Format("Das Betriebssystem meldet den Fehler %d.", failure.code);
    }
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Descriptor() const { return descriptor_; }
    void Close() { Check(close(std::exchange(descriptor_, -1)) == 0); }

private:
    int descriptor_;
};

std::vector<std::uint8_t> ReadRegularFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    Check(file.Descriptor() >= 0 && fstat(file.Descriptor(), &status) == 0);
    if (!S_ISREG(status.st_mode)) throw SystemFailure{EISDIR};
    if (status.st_size > kLargestFile) throw SystemFailure{EFBIG};

    std::vector<std::uint8_t> content(status.st_size);
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count = read(file.Descriptor(), content.data() + done, content.size() - done);
        if (count == 0) break;
        Check(count > 0 || errno == EINTR);
        if (count > 0) done += count;
    }
    content.resize(done);
    return content;
}

void WriteAll(const OpenFile& file, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t count = write(file.Descriptor(), content.data(), content.size());
        if (count == 0) throw SystemFailure{ENOSPC};
        Check(count > 0 || errno == EINTR);
        if (count > 0) content = content.subspan(count);
    }
}

// Creates a file of a name that is not taken and leaves that name in `path`.
int CreateTemporary(const fs::path& folder, fs::path& path) {
    constexpr mode_t kAsTheUmaskAllows = 0666;
    for (int attempt = 0;; ++attempt) {
        path = folder / Format(".saving-%d-%d", getpid(), attempt);
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kAsTheUmaskAllows);
        if (descriptor >= 0) return descriptor;
        Check(errno == EEXIST);
    }
}

// Makes a rename durable. Not every file system can, and the file is complete either way.
void FlushFolder(const fs::path& folder) {
    const OpenFile directory(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Descriptor() >= 0) fsync(directory.Descriptor());
}

void ReplaceFile(const fs::path& target, std::span<const std::uint8_t> content) {
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) throw SystemFailure{EISDIR};
    // A rename would get round the write protection of the old file.
    if (exists) Check(access(target.c_str(), W_OK) == 0);

    fs::path temporary;
    OpenFile file(CreateTemporary(target.parent_path(), temporary));
    try {
        // File systems without permissions refuse this, which is no reason not to save.
        if (exists) fchmod(file.Descriptor(), old.st_mode & ACCESSPERMS);
        WriteAll(file, content);
        Check(fsync(file.Descriptor()) == 0);
        file.Close();
        Check(rename(temporary.c_str(), target.c_str()) == 0);
    } catch (const SystemFailure&) {
        unlink(temporary.c_str());
        throw;
    }
    FlushFolder(target.parent_path());
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const fs::path& file) {
    try {
        return ReadRegularFile(file);
    } catch (const SystemFailure& failure) {
        throw FileError(Format("Die Datei „%s“ kann nicht gelesen werden. %s", file.string(), Cause(failure)));
    }
}

void SaveFileSafely(const fs::path& file, std::span<const std::uint8_t> content) {
    try {
        std::error_code missing;
        const fs::path resolved = fs::canonical(file, missing);
        ReplaceFile(missing ? file : resolved, content);
    } catch (const SystemFailure& failure) {
        throw FileError(Format("Die Datei „%s“ kann nicht gespeichert werden. %s", file.string(), Cause(failure)));
    }
}

void SaveFileSafely(const fs::path& file, std::string_view content) {
    SaveFileSafely(file, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

}  // namespace appframe
