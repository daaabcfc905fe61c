/*
 * Watches the pointer functions through Qt's override cursor, which is null while none is set;
 * each test ends with none set, ready for the next.
 */
#include "common/pointer.h"

#include <QCursor>
#include <QGuiApplication>

#include "testing/test_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Pointer, OneRestoreUndoesAnyNumberOfBusyPointers)
{
    ShowBusyPointer();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Finds a cursor already set and adds no second one.
    ShowBusyPointer();
    RestorePointer();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Pointer, RestoreWithoutBusyPointerChangesNothing)
{
    RestorePointer();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ShowBusyPointer();
    RestorePointer();
    // The stack is already empty, so this call does nothing.
    RestorePointer();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
