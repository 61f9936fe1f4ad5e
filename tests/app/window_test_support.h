// Helpers for the window tests: modal windows are answered from a timer, never left hanging.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/log_tab.h"
#include "app/main_window.h"
#include "app/preview.h"
#include "platform/translations.h"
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

/// What the preview showed, and how often it opened.
struct Previewed {
    QString caption;
    QStringList oldNames;  // the list of old names, all rounds appended
    QString newText;       // the text of new names, as shown last
    QStringList newNames;  // the same, a name a line
    int count = 0;
};

enum class PreviewAnswer { Continue, Cancel, CloseBox };

/// Records the next preview in `seen` and answers it.
inline void AnswerPreview(QObject* owner, Previewed* seen, PreviewAnswer answer) {
    OnNextModal(owner, [seen, answer](QWidget* modal) {
        auto* preview = qobject_cast<Preview*>(modal);
        if (!preview) return;
        seen->caption = preview->windowTitle();
        for (int i = 0; i < preview->List1->count(); ++i)
            seen->oldNames.append(preview->List1->item(i)->text());
        seen->newText = preview->Text1->toPlainText();
        seen->newNames = seen->newText.split(QLatin1Char('\n'));
        ++seen->count;
        switch (answer) {
            case PreviewAnswer::Continue:
                preview->Command1->click();
                break;
            case PreviewAnswer::Cancel:
                preview->Command2->click();
                break;
            case PreviewAnswer::CloseBox:
                preview->close();
                break;
        }
    });
}

/// Records the next preview in `seen` and answers it with Continue.
inline void ContinuePreview(QObject* owner, Previewed* seen) {
    AnswerPreview(owner, seen, PreviewAnswer::Continue);
}

/// Removes the settings of an earlier start, for a first start.
inline void ForgetSettings() {
    QFile::remove(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) +
                  QStringLiteral("/Quorvel/Quorvel.conf"));
}

/// A new window in `*window` on the directory `dir` after a first start, on the tab `tab` (-1:
/// the tab it opens on); null when it cannot load the directory.
inline Main* StartWindow(std::unique_ptr<Main>* window, const QString& dir, int tab = -1) {
    ForgetSettings();
    *window = std::make_unique<Main>();
    if (!(*window)->Load(dir)) return nullptr;
    if (tab >= 0) (*window)->SSTab->setCurrentIndex(tab);
    return window->get();
}

/// StartWindow, then the window shown (at `size` when one is given) and exposed; null when it
/// cannot load the directory or does not appear.
inline Main* StartShownWindow(std::unique_ptr<Main>* window, const QString& dir, int tab = -1,
                              QSize size = {}) {
    Main* w = StartWindow(window, dir, tab);
    if (!w) return nullptr;
    if (size.isValid()) w->resize(size);
    w->show();
    return QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

/// Shows `w` and checks its control named `objectName`: visible, its accessible name, and the
/// hint the message line shows when the pointer enters it; an empty `hint` means the message line
/// keeps its text.
inline void CheckNameAndHint(Main* w, const QString& objectName, const QString& name,
                             const QString& hint) {
    w->show();
    auto* widget = w->findChild<QWidget*>(objectName);
    QVERIFY2(widget, qPrintable(objectName));
    QVERIFY(widget->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
    w->lbMessage->setText(QStringLiteral("before"));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
    QCOMPARE(w->lbMessage->text(), hint.isEmpty() ? QStringLiteral("before") : hint);
}

enum class Language { English, German };

/// The window's texts in `language` for as long as it lives. German installs Quorvel's German
/// catalogs and Qt's own, as the program does for LANGUAGE=de, so that a window made meanwhile
/// speaks German, and its end removes them again; English installs nothing.
class GermanTexts {
  public:
    explicit GermanTexts(Language language = Language::German)
        : german_(language == Language::German),
          loaded_(!german_ || platform::InstallTranslations(
                                  {QStringLiteral("quorvel_core"), QStringLiteral("quorvel_app")},
                                  {QStringLiteral("de")},
                                  {QStringLiteral(QUORVEL_QM_DIR)}) == QLatin1String("de")) {}
    ~GermanTexts() {
        if (!german_) return;
        for (QTranslator* translator :
             QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    GermanTexts(const GermanTexts&) = delete;
    GermanTexts& operator=(const GermanTexts&) = delete;

    /// False when German was asked for and its catalogs could not be installed.
    bool loaded() const { return loaded_; }

  private:
    bool german_;
    bool loaded_;
};

/// The window a test drives, for a test class to derive from besides QObject: its cleanup() calls
/// CloseWindow(), so that each test function starts without a window.
class WindowFixture {
  protected:
    std::unique_ptr<Main> window_;

    void CloseWindow() {
        if (window_) window_->close();
        window_.reset();
    }
    /// The Errors box of the Log tab.
    QString Errors() const { return window_->logTab->txtErrors->toPlainText(); }
};

}  // namespace testing
