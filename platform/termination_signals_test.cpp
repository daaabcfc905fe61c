#include "platform/termination_signals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(TerminationSignals, EachEndingSignalReachesTheUiThreadAndTheProgramLives)
{
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        ASSERT_EQ(::sigaction(signalNumber, nullptr, &before), 0);
        {
            TerminationSignals endings;
            QSignalSpy received(&endings, &TerminationSignals::received);
            // Twice: one ending comes of the two.
            ::raise(signalNumber);
            ::raise(signalNumber);
            ASSERT_TRUE(received.wait(2000)) << signalNumber;
            EXPECT_EQ(received.count(), 1) << signalNumber;
            EXPECT_EQ(received.at(0).at(0).toInt(), signalNumber);
        }
        // The handler that was there before is back.
        struct sigaction after {};
        ASSERT_EQ(::sigaction(signalNumber, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, before.sa_handler) << signalNumber;
    }
}

TEST(TerminationSignals, AnIgnoredSignalStaysIgnored)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        TerminationSignals endings;
        QSignalSpy received(&endings, &TerminationSignals::received);
        ::raise(SIGHUP);
        ::raise(SIGTERM);
        ASSERT_TRUE(received.wait(2000));
        ASSERT_EQ(received.count(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGTERM);
    }
    ::sigaction(SIGHUP, &before, nullptr);
}

} // namespace
