#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// The ways the platform asks a program to end: SIGTERM (kill, the system
// shutting down), SIGINT (Ctrl+C in its terminal) and SIGHUP (its terminal or
// session gone). While an object of this class lives, each of them raises
// received() on the UI thread instead of ending the program on the spot, so
// that the program can end through its usual shutdown. A signal that was
// ignored when the object was made (nohup) stays ignored. One object at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignals();

    // The handler writes to the first socket, the UI thread reads the second.
    std::array<int, 2> sockets_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, 3> previous_{};
    std::array<bool, 3> handled_{};
};
