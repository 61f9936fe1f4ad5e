#include "cli/terminal_progress.h"

#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace cli {
namespace {

constexpr qsizetype kShownAbove = 1000;  // entries
constexpr qint64 kRedrawMs = 100;

volatile std::sig_atomic_t interruptedFlag = 0;

extern "C" void OnInterrupt(int) {
    interruptedFlag = 1;
}

void WriteErr(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

InterruptCatcher::InterruptCatcher(Reads reads) {
    // The handler only sets the flag; the code that runs looks at it where it can stop.
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = reads == Reads::Restart ? SA_RESTART : 0;
    interruptedFlag = 0;
    installed_ = ::sigaction(SIGINT, &action, &former_) == 0;
}

InterruptCatcher::~InterruptCatcher() {
    if (installed_) ::sigaction(SIGINT, &former_, nullptr);
}

bool InterruptCatcher::interrupted() {
    return interruptedFlag != 0;
}

TerminalProgress::TerminalProgress(QString action)
    : action_(std::move(action)),
      line_(QCoreApplication::translate("cli", "%1: %2 of %3",
                                        "the progress line: what is done, entries done, all")),
      terminal_(::isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
    Clear();
}

bool TerminalProgress::Report(qsizetype done, qsizetype total) {
    // From the first entry on; before it, Ctrl+C ends the program as usual (nothing is renamed).
    // The batch's writes go on when the signal comes; it stops before the next entry.
    if (!catcher_) catcher_.emplace(InterruptCatcher::Reads::Restart);
    total_ = total;
    done_ = done;
    if (InterruptCatcher::interrupted()) return false;
    if (total > kShownAbove && terminal_ &&
        (!sinceDrawn_.isValid() || sinceDrawn_.elapsed() >= kRedrawMs)) {
        const QString line = line_.arg(action_, QString::number(done), QString::number(total));
        WriteErr((QLatin1Char('\r') + line).toUtf8());
        drawn_ = true;
        sinceDrawn_.start();
    }
    return true;
}

void TerminalProgress::Clear() {
    if (!drawn_) return;
    WriteErr("\r\033[K");  // back to the start of the line, erased to its end
    drawn_ = false;
}

bool TerminalProgress::interrupted() const {
    return catcher_ && InterruptCatcher::interrupted();
}

}  // namespace cli
