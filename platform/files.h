#pragma once

// Every file that the program reads or writes goes through here. Reading
// takes regular files only: a FIFO can block for ever and a device can have
// no end. Writing replaces a file whole or leaves it exactly as it was.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QFile;

// Why a file could not be read.
enum class FileReadFailure {
    Missing,          // no such file (or a folder on its path is missing)
    CannotOpen,       // there, but it may not be read
    NotARegularFile,  // a folder, a FIFO, a device or a socket (links are followed)
    ReadError,        // opened, but reading failed part-way
};

// The regular file at path opened for reading, or nothing (with the reason
// in failure when asked). Opening never waits: a FIFO without a writer is
// refused at once, like every other file that is not a regular one.
std::unique_ptr<QFile> openRegularFile(const QString& path, FileReadFailure* failure = nullptr);

// True when path names a regular file that can be opened for reading.
bool canOpenForReading(const QString& path);

// Reads the regular file at path from its start in steps of ReadStepSize
// bytes (the last one shorter), handing each step to consume; reading stops
// at the end of the file or as soon as consume returns false. The failure
// that ended it early, if any; the steps before it were handed on.
inline constexpr qsizetype ReadStepSize = 64 * 1024;
std::optional<FileReadFailure> readFileInSteps(const QString& path,
                                               const std::function<bool(QByteArrayView)>& consume);

// The whole file, or the failure and the bytes read before it.
struct FileContents {
    QByteArray bytes;
    std::optional<FileReadFailure> failure;
};
FileContents readWholeFile(const QString& path);

// Why a file was not written. In every case the file that was there, if
// any, is left as it was, byte for byte.
enum class FileWriteFailure {
    DiskFull,         // the file system (or the user's quota) has no room left
    NoPermission,     // the folder or the file may not be written, or the file system is read-only
    NotARegularFile,  // a folder, a FIFO or a device stands in the file's place
    NoFolder,         // the folder is missing
    WriteError,       // anything else the system reported
};

// What a write came to; true when everything is on disk.
struct FileWriteResult {
    std::optional<FileWriteFailure> failure;
    explicit operator bool() const { return !failure.has_value(); }
};

// Replaces the file at path (following a link to its target) with bytes.
// The bytes go into a temporary file beside it, every write and the flush
// to disk checked, and only then does it take the file's place. When the
// folder refuses the temporary file but the file itself may be written,
// the file is written in place instead: the room for the new bytes is
// reserved before the first old byte is touched, so a full disk still
// leaves the old file whole.
FileWriteResult replaceFile(const QString& path, QByteArrayView bytes);
