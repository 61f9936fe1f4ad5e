#include "cli/terminal_progress.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace cli {
namespace {

constexpr qsizetype kShownAbove = 1000;  // entries
constexpr qint64 kRedrawMs = 100;

volatile std::sig_atomic_t interruptedFlag = 0;
struct sigaction formerAction;

extern "C" void OnInterrupt(int) {
    interruptedFlag = 1;
}

void WriteErr(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

TerminalProgress::TerminalProgress(QString action)
    : action_(std::move(action)), terminal_(::isatty(STDERR_FILENO) == 1) {}

TerminalProgress::~TerminalProgress() {
    Clear();
    if (catching_) ::sigaction(SIGINT, &formerAction, nullptr);
}

bool TerminalProgress::Report(qsizetype done, qsizetype total) {
    if (!catching_) {
        // Only the handler's flag is set in the handler; the batch looks at it before each entry.
        // Without SA_RESTART a read or write the signal interrupts would fail, so it is given.
        struct sigaction action = {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        interruptedFlag = 0;
        catching_ = ::sigaction(SIGINT, &action, &formerAction) == 0;
    }
    if (interruptedFlag) return false;
    total_ = total;
    done_ = done;
    if (total > kShownAbove && terminal_ &&
        (!sinceDrawn_.isValid() || sinceDrawn_.elapsed() >= kRedrawMs)) {
        WriteErr(QStringLiteral("\r%1: %2 of %3").arg(action_).arg(done).arg(total).toUtf8());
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
    return catching_ && interruptedFlag;
}

}  // namespace cli
