/*
 * Raises real signals in the test process and checks that a live TerminationSignals reports them
 * through its received signal, and that destroying it brings back the handlers it found. Signal
 * handlers belong to the whole process, so each test first builds a guard that sets them to their
 * defaults and puts the inherited ones back at its end. TerminationSignals lives in an inner
 * scope, so that its own restoring can be looked at before the guard's.
 */
#include "platform/termination_signals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <csignal>

namespace {

// Each signal with its usual effect for the test's length, whatever the test
// inherited (nohup, a background job), and as it was afterwards.
class UsualSignals {
public:
    UsualSignals()
    {
        struct sigaction usual {};
        usual.sa_handler = SIG_DFL;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            ::sigaction(numbers[i], &usual, &inherited_[i]);
    }
    ~UsualSignals()
    {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            ::sigaction(numbers[i], &inherited_[i], nullptr);
    }

    static constexpr std::array<int, 3> numbers = {SIGTERM, SIGINT, SIGHUP};

private:
    std::array<struct sigaction, 3> inherited_{};
};

TEST(TerminationSignals, EachEndingSignalReachesTheUiThreadAndTheProgramLives)
{
    const UsualSignals usual;
    for (int signalNumber : UsualSignals::numbers) {
        {
            TerminationSignals endings;
            QSignalSpy received(&endings, &TerminationSignals::received);
            // Twice: one ending comes of the two.
            ::raise(signalNumber);
            ::raise(signalNumber);
            // The wait counts only what is emitted while it runs the event loop. An emission from
            // inside raise itself would not satisfy it.
            ASSERT_TRUE(received.wait(2000)) << signalNumber;
            EXPECT_EQ(received.count(), 1) << signalNumber;
            EXPECT_EQ(received.at(0).at(0).toInt(), signalNumber);
        }
        // The handler that was there before is back.
        struct sigaction after {};
        // A null new action makes this a query that changes nothing.
        ASSERT_EQ(::sigaction(signalNumber, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << signalNumber;
    }
}

TEST(TerminationSignals, AnIgnoredSignalStaysIgnored)
{
    const UsualSignals usual;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // The ignoring has to be in place before TerminationSignals is built, as a program started
    // under nohup would find it.
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, nullptr), 0);
    {
        TerminationSignals endings;
        QSignalSpy received(&endings, &TerminationSignals::received);
        ::raise(SIGHUP);
        ::raise(SIGTERM);
        ASSERT_TRUE(received.wait(2000));
        ASSERT_EQ(received.count(), 1);
        // SIGHUP was raised first, so it would stand in this place if it had been taken up.
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGTERM);
    }
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

} // namespace
