// quorvel-cli: every operation of the window from a terminal, over the same core and the same
// rename log. Standard output carries the preview pairs only; messages and Errors lines go to
// standard error. Exit status: 0 done (also with nothing to do), 1 done with failures, 2 usage or
// input error, 3 not confirmed.
#pragma once

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "cli/terminal_progress.h"
#include "core/browse/targets.h"
#include "core/run/batch_run.h"

namespace cli {

enum ExitStatus { kDone = 0, kFailed = 1, kUsage = 2, kNotConfirmed = 3 };

enum class Confirm { Ask, Yes, DryRun };

struct Context {
    QString dirPath;  // the working directory, ending in "/"
    TargetQuery query;
    QStringList selected;  // -s names, in the file list's order; empty: all files
    Confirm confirm = Confirm::Ask;
    Logging logging = Logging::On;
    QString separator = QStringLiteral(" - ");
};

/// What the command line gave one command: its own options, by name without dashes, and its own
/// words in order.
struct CommandArgs {
    QStringList flags;               // "case-sensitive"
    QHash<QString, QString> values;  // "at" -> "end"; an option given twice keeps the last value
    QStringList words;

    bool isSet(const QString& option) const {
        return flags.contains(option) || values.contains(option);
    }
    QString value(const QString& option, const QString& fallback = QString()) const {
        return values.value(option, fallback);
    }
};

/// A command's option that takes no value ("--hidden") / one value ("--at end", "--at=end").
inline QCommandLineOption Flag(const QString& name) {
    return QCommandLineOption(name);
}
inline QCommandLineOption Valued(const QString& name, const QString& valueName) {
    return QCommandLineOption(name, QString(), valueName);
}

enum class Arguments {
    None,     // a word is refused as a stray argument
    Allowed,  // the words go to the command, also one that starts with "-" ("replace -old new")
              // unless it is one of the program's short options
};

struct Command {
    QString name;
    QString synopsis;  // one line for --help: "replace SEARCH [REPLACEMENT] [--case-sensitive]"
    QString summary;   // what it does, for --help
    QList<QCommandLineOption>
        options;  // long options only: {Flag("hidden"), Valued("at", "WHERE")}
    Arguments arguments = Arguments::None;
    std::function<int(const Context&, const CommandArgs&)> run;
};

/// Runs the program on its arguments (without the program name); returns the exit status.
int Main(const QStringList& args);

/// A usage or input error: prints "quorvel-cli: " + text and a pointer to --help; returns kUsage.
int UsageError(const QString& text);

/// Reports that `command` takes no arguments but got `word`; returns kUsage.
int NoArguments(const QString& command, const QString& word);

/// Writes to standard error / standard output as the file system's bytes (names stay exact).
void PrintError(const QString& text);
void PrintOut(const QString& text);

/// The targets of the context, as the window's "Rename" frame would give them; `listed` as
/// CollectTargets fills it.
QStringList CollectContextTargets(const Context& context, platform::ListedNames* listed = nullptr);

/// Runs a renaming operation through the batch run and maps its result to an exit status.
int RunRename(const Context& context, const NameTransform& transform,
              NothingToDo nothingToDo = NothingToDo::Report);
/// The same for an operation that names the targets as a whole, once they are collected.
int RunNaming(const Context& context, const BatchNamer& namer,
              NothingToDo nothingToDo = NothingToDo::Report);

/// The front end of the runs: preview to standard output, confirmation on the terminal.
/// The progress line and Ctrl+C of a long batch: see TerminalProgress.
class TerminalFrontEnd : public RunFrontEnd {
  public:
    /// `action` names the work on the progress line ("Renaming", "Setting attributes").
    explicit TerminalFrontEnd(Confirm confirm, const QString& action = QStringLiteral("Renaming"))
        : confirm_(confirm), progress_(action) {}
    bool ConfirmPreview(const PreviewRequest& request) override;
    void ShowMessage(MessageIcon icon, const QString& text) override;
    void AppendErrorLine(const QString& line) override;
    bool ReportProgress(qsizetype done, qsizetype total) override;
    bool WaitingForLog() override;
    bool notConfirmed() const { return notConfirmed_; }
    /// A dry run's preview held pairs that will fail.
    bool dryRunWillFail() const { return confirm_ == Confirm::DryRun && willFail_; }

    /// ReportProgress for the batches that rename nothing (their requests take a function).
    std::function<bool(qsizetype, qsizetype)> ProgressHook() {
        return [this](qsizetype done, qsizetype total) { return ReportProgress(done, total); };
    }

    /// The batch was stopped by Ctrl+C: says how far it went and, when it was logged, that it
    /// can be undone.
    void SayStopped(Logging logging);

  private:
    Confirm confirm_;
    TerminalProgress progress_;
    bool notConfirmed_ = false;
    bool willFail_ = false;
    bool saidWaiting_ = false;
};

/// Maps a run's result to an exit status.
int StatusOf(const RunResult& result, const TerminalFrontEnd& frontEnd);

// The command tables, one per family of commands, each in a file of its own.
std::vector<Command> RenameCommands();     // rename_commands.cpp: remove spaces
std::vector<Command> TransformCommands();  // transform_commands.cpp: replace, insert, case, ...
std::vector<Command> ManualCommands();     // manual_commands.cpp: edit
std::vector<Command> Mp3Commands();        // mp3_commands.cpp: tag-rename, tag-write, tag-show
std::vector<Command> PatternCommands();    // pattern_commands.cpp: pattern
std::vector<Command> FilePropsCommands();  // fileprops_commands.cpp: attributes, set-time, prompt
std::vector<Command> LogCommands();        // log_commands.cpp: undo, log

}  // namespace cli
