#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO that nobody writes to. A reader that opens it blocks until a writer
// comes; so that a test fails rather than hangs, a watchdog opens it for
// writing after a few seconds whenever a reader waits on it, and closes it
// again, which gives that reader the end of its input.
class WriterlessFifo {
public:
    explicit WriterlessFifo(const QString& path)
        : path_(QFile::encodeName(path))
    {
        valid_ = ::mkfifo(path_.constData(), 0644) == 0;
        if (valid_)
            watchdog_ = std::thread([this] { watch(); });
    }
    ~WriterlessFifo()
    {
        stop_ = true;
        if (watchdog_.joinable())
            watchdog_.join();
    }
    WriterlessFifo(const WriterlessFifo&) = delete;
    WriterlessFifo& operator=(const WriterlessFifo&) = delete;

    bool isValid() const { return valid_; }
    // True when a reader was stuck on it and had to be let go.
    bool readerWasStuck() const { return rescued_; }

private:
    void watch()
    {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
                continue;
            // Opening for writing without waiting succeeds only while a reader has it open.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                rescued_ = true;
            }
        }
    }

    QByteArray path_;
    bool valid_ = false;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread watchdog_;
};
