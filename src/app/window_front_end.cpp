/*
 * Implements the window's RunFrontEnd: previews, message boxes, the Errors box, a progress dialog
 * for long batches, and a dialog shown while the rename log is held. PreviewInWorker runs the
 * naming on a pool thread, and a window-modal dialog appears when the naming is slow. Dialogs and
 * the override cursor are owned per object, and the destructor's EndWaiting restores the cursor.
 */
#include "app/window_front_end.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <climits>

#include "app/preview.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How long the window may go unpainted during a long batch.
constexpr qint64 kRepaintMs = 50;

}  // namespace

// A value outside the enum falls through to NoIcon.
QMessageBox::Icon MessageBoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

void ShowQuorvelMessage(QWidget* parent, MessageIcon icon, const QString& text) {
    // The title is the program's name, in every language.
    QMessageBox box(MessageBoxIcon(icon), "Quorvel"_L1, text, QMessageBox::Ok, parent);
    box.exec();
}

void AppendErrorsLine(QPlainTextEdit* errors, const QString& line) {
    // A separate cursor on the document appends at the end without moving the box's own cursor.
    // The scrollbar is then moved to its maximum.
    QTextCursor cursor(errors->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(line + QLatin1Char('\n'));
    errors->verticalScrollBar()->setValue(errors->verticalScrollBar()->maximum());
}

WindowFrontEnd::WindowFrontEnd(QWidget* window, QPlainTextEdit* errors, Hooks hooks)
    : window_(window), errors_(errors), hooks_(std::move(hooks)), action_(tr("Renaming")) {}

WindowFrontEnd::~WindowFrontEnd() {
    EndWaiting();
}

bool WindowFrontEnd::WaitingForLog() {
    if (!waiting_) {
        // The dialog and the override cursor are created together on the first call. Later calls
        // only pump events, and they return false once Cancel is pressed.
        waiting_ = std::make_unique<QProgressDialog>(window_);
        waiting_->setObjectName(QStringLiteral("waitingForLog"));
        waiting_->setWindowTitle("Quorvel"_L1);
        waiting_->setLabelText(
            tr("Waiting for another Quorvel to finish writing the rename log..."));
        waiting_->setRange(0, 0);  // no end known: a busy bar
        waiting_->setWindowModality(Qt::WindowModal);
        waiting_->setMinimumDuration(0);
        waiting_->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::processEvents();
    return !waiting_->wasCanceled();
}

void WindowFrontEnd::EndWaiting() {
    // The cursor is restored only when a dialog exists, which keeps setOverrideCursor and
    // restoreOverrideCursor paired.
    if (!waiting_) return;
    waiting_.reset();
    QApplication::restoreOverrideCursor();
}

bool WindowFrontEnd::ConfirmPreview(const PreviewRequest& request) {
    Preview preview(window_);
    preview.Fill(request);
    return preview.Ask();
}

bool WindowFrontEnd::ConfirmChanges(const ChangesRequest& request) {
    // The action is only remembered, for the label and accessible name of a progress dialog
    // created later.
    action_ = request.action;
    return true;
}

void WindowFrontEnd::ShowMessage(MessageIcon icon, const QString& text) {
    EndWaiting();
    // The progress dialog is hidden so that the message box is not covered by it.
    if (progress_) progress_->hide();
    ShowQuorvelMessage(window_, icon, text);
}

void WindowFrontEnd::AppendErrorLine(const QString& line) {
    AppendErrorsLine(errors_, line);
}

bool WindowFrontEnd::ReportProgress(qsizetype done, qsizetype total) {
    EndWaiting();  // the log is ours once the renames start
    // Batches of 300 or fewer never create the dialog.
    if (total <= kProgressThreshold) return true;
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(window_);
        progress_->setObjectName(QStringLiteral("progress"));
        progress_->setWindowTitle("Quorvel"_L1);
        progress_->setLabelText(action_ + QStringLiteral("..."));
        progress_->setAccessibleName(action_);
        auto* bar = new QProgressBar(progress_.get());
        bar->setFormat(tr("%v of %m"));
        progress_->setBar(bar);
        // Window-modal: the window cannot start another run, and setValue() keeps it painting.
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        // The range is clamped to INT_MAX, because QProgressDialog takes an int.
        progress_->setRange(0, int(std::min<qsizetype>(total, INT_MAX)));
        progress_->setValue(0);
        progress_->show();
        sinceUpdate_.start();
    }
    // Paint and take clicks a hundred times over the batch, and at least every kRepaintMs.
    const qsizetype step = std::max<qsizetype>(1, total / 100);
    if (done % step == 0 || sinceUpdate_.elapsed() >= kRepaintMs) {
        progress_->setValue(int(std::min<qsizetype>(done, INT_MAX)));
        sinceUpdate_.restart();
    }
    return !progress_->wasCanceled();
}

void WindowFrontEnd::LogChanged() {
    if (hooks_.logChanged) hooks_.logChanged();
}

void WindowFrontEnd::RefreshRequested() {
    // The progress dialog is dropped before the file list reloads. A later ReportProgress would
    // create a new one.
    progress_.reset();
    if (hooks_.refresh) hooks_.refresh();
}

std::optional<BatchPreview> PreviewInWorker(QWidget* window, const RenameJob& job) {
    // The state lives on the heap and is shared between this thread and the worker. Atomics carry
    // the flags and counts, and preview is read only after finished has been seen true.
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<bool> finished{false};
        std::atomic<qsizetype> done{0};
        std::atomic<qsizetype> total{0};
        std::optional<BatchPreview> preview;  // written by the worker before `finished`
    };
    auto shared = std::make_shared<Shared>();
    // The job is copied into the worker's lambda.
    QThreadPool::globalInstance()->start([shared, job] {
        NamingControl control;
        control.progress = [&shared](qsizetype done, qsizetype total) {
            shared->done = done;
            shared->total = total;
            // Returning false asks PreviewBatch to stop at this progress call.
            return !shared->stop.load();
        };
        std::optional<BatchPreview> preview = PreviewBatch(job, &control);
        // A stopped naming keeps no result.
        if (!shared->stop.load()) shared->preview = std::move(preview);
        shared->finished = true;
    });

    // The first moments: the window paints, and what the user does waits until the naming ends.
    QElapsedTimer since;
    since.start();
    // For up to 500 ms only painting is handled, in 2 ms sleeps. A quick naming therefore never
    // shows a dialog.
    while (!shared->finished && since.elapsed() < kNamingProgressAfterMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    if (!shared->finished) {
        QProgressDialog dialog(window);
        dialog.setObjectName(QStringLiteral("namingProgress"));
        dialog.setWindowTitle("Quorvel"_L1);
        dialog.setLabelText(QCoreApplication::translate("WindowFrontEnd", "Reading the files..."));
        dialog.setAccessibleName(QCoreApplication::translate("WindowFrontEnd", "Naming"));
        auto* bar = new QProgressBar(&dialog);
        bar->setFormat(QCoreApplication::translate("WindowFrontEnd", "%v of %m"));
        dialog.setBar(bar);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(0);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        // The range starts at 0 to 0, a busy bar, until the worker reports a total.
        dialog.setRange(0, 0);
        dialog.show();
        QEventLoop loop;
        QTimer tick;
        // Every 30 ms the tick copies the worker's counts into the dialog, and it ends the loop
        // when the worker finishes or Cancel is pressed.
        tick.setInterval(30);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (shared->finished || dialog.wasCanceled()) {
                loop.quit();
                return;
            }
            const qsizetype total = shared->total;
            if (total > 0) {
                dialog.setMaximum(int(std::min<qsizetype>(total, INT_MAX)));
                dialog.setValue(int(std::min<qsizetype>(shared->done, INT_MAX)));
            }
        });
        tick.start();
        loop.exec();
        if (dialog.wasCanceled()) shared->stop = true;
    }
    // A stopped naming ends at its next progress call; its answer is thrown away.
    while (!shared->finished) QThread::msleep(2);
    if (shared->stop) return std::nullopt;
    return std::move(shared->preview);
}
