#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace modal_driver_detail {

// Fails the test and closes a driven window that is still shown a while after
// its action returned: a step that failed half-way would otherwise leave the
// test waiting in the window's exec() for ever. Goes away once the window hides.
class LeftOpenGuard : public QObject {
public:
    explicit LeftOpenGuard(QWidget* widget)
        : QObject(widget)
        , widget_(widget)
    {
        widget->installEventFilter(this);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            ADD_FAILURE() << widget_->metaObject()->className() << " was left open";
            widget_->close();
        });
        timer_.start(10000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Hide) {
            timer_.stop();
            deleteLater();
        }
        return false;
    }

private:
    QWidget* widget_;
    QTimer timer_;
};

} // namespace modal_driver_detail

// Runs action on the first active modal widget (or popup) of type T, from a
// timer, so that it can drive a window whose exec() blocks the test. When none
// comes within a few seconds the test fails and any modal window is closed; so
// it does when the window is still open a while after action returned.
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
            const QPointer<T> shown(widget);
            action(widget);
            if (shown != nullptr && shown->isVisible())
                new modal_driver_detail::LeftOpenGuard(shown);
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
