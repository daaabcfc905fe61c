#include "platform/files.h"

// QSaveFile refuses to be included after a header that defines open.
#include <QSaveFile>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

FileReadFailure readFailureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileReadFailure::Missing;
    case EISDIR:
        return FileReadFailure::NotARegularFile;
    default:
        return FileReadFailure::CannotOpen;
    }
}

FileWriteFailure writeFailureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FileWriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileWriteFailure::NoPermission;
    case EISDIR:
        return FileWriteFailure::NotARegularFile;
    case ENOENT:
    case ENOTDIR:
        return FileWriteFailure::NoFolder;
    default:
        return FileWriteFailure::WriteError;
    }
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    // Closes now; close reports a failed delayed write on some file systems.
    bool close() { return ::close(release()) == 0; }

private:
    int fd_;
};

int openWithoutWaiting(const QByteArray& path, int flags)
{
    int fd = -1;
    do {
        fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool isRegular(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// What stands at path, links followed: nothing, a regular file or something else.
enum class Entry { Missing, RegularFile, Other };

Entry entryAt(const QByteArray& path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return Entry::Missing;
    return S_ISREG(info.st_mode) ? Entry::RegularFile : Entry::Other;
}

// Writes go to the file in steps of this size, each checked on its own.
constexpr qsizetype WriteStepSize = 64 * 1024;

FileWriteFailure failureOfDevice(const QFileDevice& file)
{
    return file.error() == QFileDevice::ResourceError ? FileWriteFailure::DiskFull : FileWriteFailure::WriteError;
}

// Hands the data over in steps, each one checked; a short write is followed
// by another for the rest, which then reports why the first fell short.
std::optional<FileWriteFailure> writeAll(QSaveFile& file, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 step = std::min<qsizetype>(bytes.size() - done, WriteStepSize);
        const qint64 written = file.write(bytes.data() + done, step);
        if (written <= 0)
            return failureOfDevice(file);
        done += written;
    }
    return std::nullopt;
}

std::optional<FileWriteFailure> syncToDisk(int fd)
{
    // A file system that cannot sync says EINVAL; there is nothing more to wait for.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return writeFailureOf(errno);
    return std::nullopt;
}

// True when the folder refuses new entries to this user, though it is there.
// The new name must reach the disk too, or a crash right after the save can
// bring back the old file. A folder that cannot be synced changes nothing:
// the file itself is written.
void syncFolder(const QString& folder)
{
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool folderRefusesNewFiles(const QString& folder)
{
    return ::access(nativePath(folder).constData(), W_OK | X_OK) != 0 && errno == EACCES;
}

// Writes over the file where it stands, for a folder that takes no temporary
// file. The room is reserved first, so a full disk refuses before an old
// byte changes; only then are the bytes written and the file cut to them.
FileWriteResult writeInPlace(const QString& path, QByteArrayView bytes)
{
    Descriptor fd(openWithoutWaiting(nativePath(path), O_WRONLY));
    if (fd.get() < 0)
        return {writeFailureOf(errno)};
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode))
        return {FileWriteFailure::NotARegularFile};
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd.get(), 0, bytes.size());
        if (reserved != 0 && reserved != EINVAL && reserved != EOPNOTSUPP) {
            // Where the system has to emulate the reservation it may have
            // grown the file by zeros before it ran out of room; should this
            // fail too, the old bytes are still all there.
            [[maybe_unused]] const int cut = ::ftruncate(fd.get(), before.st_size);
            return {writeFailureOf(reserved)};
        }
    }
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd.get(), bytes.data() + done, size_t(bytes.size() - done), done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return {writeFailureOf(written < 0 ? errno : EIO)};
        done += written;
    }
    if (::ftruncate(fd.get(), bytes.size()) != 0)
        return {writeFailureOf(errno)};
    if (const auto failure = syncToDisk(fd.get()))
        return {failure};
    if (!fd.close())
        return {writeFailureOf(errno)};
    return {};
}

// Why the temporary file (or the file itself) could not be opened.
FileWriteFailure failureToOpen(const QString& target, const QString& folder, const QSaveFile& file)
{
    if (::access(nativePath(folder).constData(), W_OK | X_OK) != 0)
        return writeFailureOf(errno);
    if (::access(nativePath(target).constData(), W_OK) != 0 && errno != ENOENT)
        return writeFailureOf(errno);
    return failureOfDevice(file);
}

} // namespace

std::unique_ptr<QFile> openRegularFile(const QString& path, FileReadFailure* failure)
{
    const auto fail = [failure](FileReadFailure why) {
        if (failure != nullptr)
            *failure = why;
        return nullptr;
    };
    const QByteArray native = nativePath(path);
    // Looked at before it is opened, so that no device is ever opened...
    struct stat info {};
    if (::stat(native.constData(), &info) != 0)
        return fail(readFailureOf(errno));
    if (!S_ISREG(info.st_mode))
        return fail(FileReadFailure::NotARegularFile);
    Descriptor fd(openWithoutWaiting(native, O_RDONLY));
    if (fd.get() < 0)
        return fail(readFailureOf(errno));
    // ...and again once it is open, in case something else took its place.
    if (!isRegular(fd.get()))
        return fail(FileReadFailure::NotARegularFile);
    // A regular file never makes a read wait; Qt's reads expect a blocking descriptor.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return fail(FileReadFailure::CannotOpen);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        return fail(FileReadFailure::CannotOpen);
    fd.release();
    return file;
}

bool canOpenForReading(const QString& path)
{
    return openRegularFile(path) != nullptr;
}

std::optional<FileReadFailure> readFileInSteps(const QString& path,
                                               const std::function<bool(QByteArrayView)>& consume)
{
    FileReadFailure failure = FileReadFailure::CannotOpen;
    const std::unique_ptr<QFile> file = openRegularFile(path, &failure);
    if (!file)
        return failure;
    QByteArray step(ReadStepSize, Qt::Uninitialized);
    for (;;) {
        // Each step is filled whole unless the file ends first.
        qsizetype filled = 0;
        while (filled < step.size()) {
            const qint64 got = file->read(step.data() + filled, step.size() - filled);
            if (got < 0)
                return FileReadFailure::ReadError;
            if (got == 0)
                break;
            filled += got;
        }
        if (filled == 0 || !consume(QByteArrayView(step.constData(), filled)) || filled < step.size())
            return std::nullopt;
    }
}

FileContents readWholeFile(const QString& path)
{
    FileContents contents;
    contents.failure = readFileInSteps(path, [&contents](QByteArrayView step) {
        contents.bytes.append(step);
        return true;
    });
    return contents;
}

FileWriteResult replaceFile(const QString& path, QByteArrayView bytes)
{
    // QSaveFile writes through a link to its target; so do the checks here.
    const QFileInfo info(path);
    const QString target = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    const Entry entry = entryAt(nativePath(target));
    if (entry == Entry::Other)
        return {FileWriteFailure::NotARegularFile};
    if (entryAt(nativePath(folder)) == Entry::Missing)
        return {FileWriteFailure::NoFolder};

    QSaveFile file(target);
    // Unbuffered: each write reaches the file at once, and so does its failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (entry == Entry::RegularFile && folderRefusesNewFiles(folder))
            return writeInPlace(target, bytes);
        return {failureToOpen(target, folder, file)};
    }
    std::optional<FileWriteFailure> failure = writeAll(file, bytes);
    if (!failure && !file.flush())
        failure = failureOfDevice(file);
    if (!failure)
        failure = syncToDisk(file.handle());
    if (failure) {
        // The temporary file goes; the old file was never touched.
        file.cancelWriting();
        return {failure};
    }
    if (!file.commit())
        return {failureOfDevice(file)};
    syncFolder(folder);
    return {};
}
