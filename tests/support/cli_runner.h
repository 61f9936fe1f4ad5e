// Runs the command-line program under test (named by QUORVEL_CLI) as a child process.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "support/temp_tree.h"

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

/// Points the home at a temporary one and checks that the program under test is there (call in
/// initTestCase: a failure skips the whole test).
inline void SetUpCliTests() {
    UseTemporaryHome();
    QVERIFY2(QFile::exists(CliProgram()), qPrintable(CliProgram()));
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

/// The outcome columns of a table of runs, after the table's own input columns: the exit status,
/// standard output, standard error and the entries of the tree after the run.
inline void AddOutcomeColumns() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::addColumn<QStringList>("after");
}

/// Compares a run with the outcome columns of the current row. Standard error is compared as it
/// stands, except that an empty one for a usage error (status 2) only asks for the program's
/// "quorvel-cli: " at its start.
inline void CompareOutcome(const CliOutcome& r, const TempTree& tree) {
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QFETCH(QStringList, after);
    QCOMPARE(r.status, status);
    QCOMPARE(r.out, out);
    if (status == 2 && err.isEmpty())
        QVERIFY2(r.err.startsWith("quorvel-cli: "), r.err.constData());
    else
        QCOMPARE(r.err, err);
    QCOMPARE(tree.Entries(), after);
}

}  // namespace testing
