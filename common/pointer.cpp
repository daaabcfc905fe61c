#include "common/pointer.h"

#include <QCursor>
#include <QGuiApplication>

void ShowBusyPointer()
{
    // Qt's override cursor stacks; keep at most one on it.
    if (QGuiApplication::overrideCursor() == nullptr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void RestorePointer()
{
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}
