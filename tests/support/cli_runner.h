// Runs the command-line program under test (named by QUORVEL_CLI) as a child process.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testing {

struct CliOutcome {
    int status = -1;  // -1 when the program crashed or did not finish
    QByteArray out;
    QByteArray err;
};

/// The path of the program under test.
inline QString CliProgram() {
    return QString::fromLocal8Bit(qgetenv("QUORVEL_CLI"));
}

/// Runs the program with `args`, writes `input` to its standard input and closes it (so it never
/// has a terminal to ask), and waits for it. A non-empty `env` replaces the whole environment.
inline CliOutcome Cli(const QStringList& args, const QByteArray& input = {},
                      const QProcessEnvironment& env = {}) {
    QProcess p;
    p.setProgram(CliProgram());
    p.setArguments(args);
    if (!env.isEmpty()) p.setProcessEnvironment(env);
    p.start();
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace testing
