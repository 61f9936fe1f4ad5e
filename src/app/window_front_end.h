// The window's side of a batch run, an undo or any other rename through the one engine, and of the
// per-file changes: the preview window, message boxes titled "Quorvel", the Errors box, a progress
// dialog for long batches, and the reloads the run asks for. One object serves one run; the
// progress dialog goes with it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/run/batch_run.h"

class QPlainTextEdit;
class QProgressDialog;
class QWidget;

/// More renames (or per-file changes) than this show a progress dialog.
inline constexpr qsizetype kProgressThreshold = 300;

/// The message box icon for a message of the run or the update check.
QMessageBox::Icon MessageBoxIcon(MessageIcon icon);

/// A message box titled "Quorvel" with an OK button and the icon asked for.
void ShowQuorvelMessage(QWidget* parent, MessageIcon icon, const QString& text);

class WindowFrontEnd : public RunFrontEnd {
    Q_DECLARE_TR_FUNCTIONS(WindowFrontEnd)

  public:
    struct Hooks {
        std::function<void()> logChanged;  // reload the undo list
        std::function<void()> refresh;     // reload the file list
    };

    WindowFrontEnd(QWidget* window, QPlainTextEdit* errors, Hooks hooks);
    ~WindowFrontEnd() override;

    bool ConfirmPreview(const PreviewRequest& request) override;
    /// The window's attribute, time and tag buttons act at once: nothing is asked, the progress
    /// dialog names the request's action.
    bool ConfirmChanges(const ChangesRequest& request) override;
    void ShowMessage(MessageIcon icon, const QString& text) override;
    void AppendErrorLine(const QString& line) override;
    bool ReportProgress(qsizetype done, qsizetype total) override;
    void LogChanged() override;
    void RefreshRequested() override;
    /// Another program holds the rename log: a dialog with the busy cursor says so until the
    /// log is free; its Cancel gives up.
    bool WaitingForLog() override;
    void WaitingForLogEnded() override { EndWaiting(); }

  private:
    void EndWaiting();

    QWidget* window_;
    QPlainTextEdit* errors_;
    Hooks hooks_;
    QString action_;  // the progress dialog's words
    std::unique_ptr<QProgressDialog> progress_;
    std::unique_ptr<QProgressDialog> waiting_;
    QElapsedTimer sinceUpdate_;
};

/// A naming that runs longer shows its progress and can be stopped.
inline constexpr int kNamingProgressAfterMs = 500;

/// PreviewBatch(job) run off the window's thread: the window paints meanwhile, and after
/// kNamingProgressAfterMs a window-modal dialog ("namingProgress") shows how many targets are
/// named, with Cancel to stop. Nothing when it was stopped. The job is copied into the worker.
std::optional<BatchPreview> PreviewInWorker(QWidget* window, const RenameJob& job);

/// Appends one line to the Errors box, keeping the end in view.
void AppendErrorsLine(QPlainTextEdit* errors, const QString& line);
