#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs action on the first active modal widget (or popup) of type T, from a
// timer, so that it can drive a window whose exec() blocks the test. When none
// comes within a few seconds the test fails and any modal window is closed.
template <typename T>
void whenShown(std::function<void(T*)> action, bool popup = false)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, popup, tries] {
        QWidget* active = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto* widget = qobject_cast<T*>(active); widget != nullptr && widget->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(widget);
            return;
        }
        if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown";
            if (active != nullptr)
                active->close();
        }
    });
    timer->start();
}
