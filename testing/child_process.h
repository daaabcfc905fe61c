#pragma once

#include <QString>

#include <functional>

// Runs the body of the running test where the file system behaves as it does
// for the program's users. In the parent process the same test binary is run
// again, filtered to the running test, inside a child process; its outcome
// (failure, with its output, or skip) is reported as this test's own.

// As an ordinary user. Root ignores file permissions, so a process running as
// root runs the test again as the user nobody (setpriv); any other process
// runs body itself.
void asOrdinaryUser(const std::function<void()>& body);

// With the folder of a file system of its own of only a few kilobytes (a
// tmpfs mounted in a private mount namespace with unshare), so that a test
// can fill it. The test is skipped, saying why, when the system allows no
// such mount.
void onSmallFileSystem(int kilobytes, const std::function<void(const QString& folder)>& body);

// Fills the file system of folder with a file of its own until no byte more
// fits; false when it cannot tell that it is full.
bool fillFileSystem(const QString& folder);
