// Helpers for the window tests: modal windows are answered from a timer, never left hanging.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/main_window.h"
#include "support/temp_tree.h"

namespace testing {

/// Calls `answer` with the next modal window that opens. The poll stops with its owner.
inline void OnNextModal(QObject* owner, std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

/// Calls `answer` with the first visible top-level window named `objectName`.
inline void OnWindowNamed(QObject* owner, const QString& objectName,
                          std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, objectName, answer = std::move(answer)] {
                         for (QWidget* top : QApplication::topLevelWidgets()) {
                             if (top->objectName() != objectName || !top->isVisible()) continue;
                             timer->stop();
                             timer->deleteLater();
                             answer(top);
                             return;
                         }
                     });
    timer->start();
}

/// What a message box showed.
struct Shown {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

/// Answers the next message box with OK and records it in `shown`.
inline void AnswerMessage(QObject* owner, Shown* shown) {
    OnNextModal(owner, [shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->icon = box->icon();
        ++shown->count;
        box->accept();
    });
}

/// Removes the settings of an earlier start, for a first start.
inline void ForgetSettings() {
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                  QStringLiteral("/Quorvel/Quorvel.conf"));
}

}  // namespace testing
