// quorvel-cli: every operation of the window from a terminal, over the same core and the same
// rename log. Standard output carries the preview only (the pairs, or the changes of an action
// that renames nothing); messages and Errors lines go to standard error. Exit status: 0 done
// (also with nothing to do), 1 done with failures, 2 usage or input error, 3 not confirmed.
// A command that cannot go on returns a CommandError, which Main tells, once.
//
// Everything the program writes goes out line by line through OutputLines: a name or a tag never
// brings a control character to the terminal (see ShownText), while the renames themselves keep
// the names byte for byte.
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
#include "core/pattern/presets.h"
#include "core/run/batch_run.h"
#include "core/run/per_file_run.h"
#include "platform/failure.h"

namespace cli {

enum ExitStatus { kDone = 0, kFailed = 1, kUsage = 2, kNotConfirmed = 3 };

/// What ends a command before it does its work, and the exit status it ends with. Main tells it
/// on standard error: a usage or input error (kUsage) as "quorvel-cli: TEXT" and a pointer to
/// --help, any other as TEXT alone, one line.
struct CommandError {
    platform::Failure failure;
    ExitStatus status = kUsage;

    /// True when there is an error.
    explicit operator bool() const { return bool(failure); }
};

/// The exit status of a command that ran, or the error that ended it.
using CommandStatus = platform::Result<int, CommandError>;

/// A usage or input error (exit status kUsage).
CommandError UsageError(const QString& text);
/// A failure that ends the command (exit status kFailed), told as `text`.
CommandError CommandFailure(const QString& text);

/// Tells `error` on standard error as CommandError says; returns its exit status.
int Report(const CommandError& error);

enum class Confirm { Ask, Yes, DryRun };

struct Context {
    QString dirPath;  // the working directory, ending in "/"
    TargetQuery query;
    QStringList selected;  // -s names, in the file list's order; empty: all files
    Confirm confirm = Confirm::Ask;
    Logging logging = Logging::On;
    RenameLog log;
    QString separator = QStringLiteral(" - ");
    Companions companions = Companions::Off;  // --companions: see core/run/companions.h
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
    std::function<CommandStatus(const Context&, const CommandArgs&)> run;
};

/// Runs the program on its arguments (without the program name); returns the exit status.
int Main(const QStringList& args);

/// The usage error of `command`, which takes no arguments, given `word`.
CommandError NoArguments(const QString& command, const QString& word);

/// What a text is: a name, a tag or a message as it stands (Plain), a text of the rename log, in
/// which a name's "%" is written "%25" already (Log), or the program's own words holding no name
/// (Own: the help, whose "%09" means the escape it describes).
enum class TextForm { Plain, Log, Own };

/// A line as it is written to standard output or standard error: each control character
/// (U+0000 to U+001F, tab and line break included) and DEL becomes "%" and its two hexadecimal
/// digits ("%1B" for ESC, "%0A" for a line break), each of U+0080 to U+009F its two bytes in
/// UTF-8, so written ("%C2%9B" for the one-character CSI), and in a Plain text a "%" followed by
/// two hexadecimal digits becomes "%25", so that the line stays one line and reads back exactly.
/// Everything else is left as it is (a name's bytes that are not UTF-8 go out as they are).
QString ShownText(const QString& text, TextForm form = TextForm::Plain);

/// Output built line by line and written in one go, as the file system's bytes (names stay
/// exact). What a line holds goes through ShownText: the line ends, and the tabs between the
/// columns of a row, are the only control characters the program writes.
class OutputLines {
  public:
    OutputLines& Line(const QString& text);
    /// The line "OLD >> NEW" of a preview.
    OutputLines& PairLine(const QString& oldPath, const QString& newName);
    /// Writes what is held to standard output once it is large (a long preview goes out as it
    /// is made, not held whole).
    void FlushOutPart();
    OutputLines& Row(const QStringList& columns, TextForm form = TextForm::Plain);
    /// A text made of lines, "\n" between them (a message, the help); a line end at its very end
    /// ends the last line.
    OutputLines& Text(const QString& text, TextForm form = TextForm::Plain);
    /// The start of a line that the user's answer ends (a question).
    OutputLines& Unended(const QString& text);
    void ToOut() const;
    void ToError() const;

  private:
    QByteArray bytes_;
};

/// One line to standard error.
void PrintError(const QString& line);
/// A message to standard error; its line breaks are its own (see OutputLines::Text).
void PrintMessage(const QString& text);

/// The rename log as it is written to standard output: its line ends as they are, every other
/// control character and DEL as "%" and two hexadecimal digits, the form the log gives the
/// characters it reserves (U+0080 to U+009F as their two bytes, "%C2%9B").
void PrintLogBytes(const QByteArray& bytes);

enum class Answer { Yes, No, NoTerminal };

/// Asks `question` followed by " Continue? [y/N] " on the terminal and reads the answer: "y" and
/// "yes" (in any letter case) are Yes in every language, as are the user's language's own words
/// for it ("j", "ja"); anything else is No. Without a terminal on standard input nothing is asked.
Answer AskToContinue(const QString& question);

/// The targets of the context, as the window's "Rename" frame would give them, their listing kept
/// as `listing` says. A subdirectory that cannot be listed is an Errors line on standard error,
/// and `*unread` becomes true; a working directory that cannot be listed is the error.
platform::Result<CollectedTargets, CommandError> CollectContextTargets(const Context& context,
                                                                       Listing listing,
                                                                       bool* unread);

/// The status of a command that went on past subdirectories it could not list (see
/// CollectContextTargets): kFailed where it would otherwise be kDone.
inline int WithUnread(int status, bool unread) {
    return unread && status == kDone ? kFailed : status;
}

/// `text` in the user's language (the command line's translation context "cli"). `disambiguation`
/// tells two uses of one English text apart for the translator; a text with "%n" says the count
/// `n` in it, in the plural form the language gives that count. Called from a member function,
/// it is written `cli::Tr`, so that the text lands in the context "cli" of the catalog.
QString Tr(const char* text, const char* disambiguation = nullptr, qsizetype n = -1);

/// Runs a renaming operation through the batch run and maps its result to an exit status.
CommandStatus RunRename(const Context& context, const NameTransform& transform);
/// The same for an operation that names the targets as a whole, once they are collected.
CommandStatus RunNaming(const Context& context, const BatchNamer& namer);

/// Renames the targets of the context by `choice`, as the command "pattern" does (a preset runs
/// the same way); a pattern that does not parse is a usage error told as "WHO: PROBLEM".
CommandStatus RunPatternChoice(const Context& context, const PatternChoice& choice,
                               const QString& who);

/// The front end of the runs: preview to standard output, confirmation on the terminal.
/// The progress line and Ctrl+C of a long batch: see TerminalProgress.
class TerminalFrontEnd : public RunFrontEnd {
  public:
    /// `action` names the work on the progress line ("Renaming", "Setting attributes").
    explicit TerminalFrontEnd(Confirm confirm, const QString& action = cli::Tr("Renaming"))
        : confirm_(confirm), progress_(action) {}
    bool ConfirmPreview(const PreviewRequest& request) override;
    /// Every change to standard output as "TARGET: CHANGE", then as ConfirmPreview.
    bool ConfirmChanges(const ChangesRequest& request) override;
    void ShowMessage(MessageIcon icon, const QString& text) override;
    void AppendErrorLine(const QString& line) override;
    bool ReportProgress(qsizetype done, qsizetype total) override;
    bool WaitingForLog() override;
    bool notConfirmed() const { return notConfirmed_; }
    /// A dry run's preview held pairs that will fail.
    bool dryRunWillFail() const { return confirm_ == Confirm::DryRun && willFail_; }

    /// The batch was stopped by Ctrl+C: says how far it went and, when it was logged, that it
    /// can be undone.
    void SayStopped(Logging logging);

  private:
    /// --yes goes on, --dry-run does not; otherwise "CAPTION. Continue? [y/N]" is asked on a
    /// terminal, and without one nothing is done and `noTerminal` is said.
    bool Confirmed(const QString& caption, const QString& noTerminal);

    Confirm confirm_;
    TerminalProgress progress_;
    bool notConfirmed_ = false;
    bool willFail_ = false;
    bool saidWaiting_ = false;
};

/// Maps a run's result to an exit status.
int StatusOf(const RunResult& result, const TerminalFrontEnd& frontEnd);

/// Maps a per-file run's outcome to an exit status; a stopped run says how far it went.
int StatusOf(PerFileStatus status, qsizetype failed, TerminalFrontEnd& frontEnd);

// The command tables, one per family of commands, each in a file of its own.
std::vector<Command> RenameCommands();     // rename_commands.cpp: remove spaces
std::vector<Command> TransformCommands();  // transform_commands.cpp: replace, insert, case, ...
std::vector<Command> ManualCommands();     // manual_commands.cpp: edit
std::vector<Command> Mp3Commands();        // mp3_commands.cpp: tag-rename, tag-write, tag-show
std::vector<Command> PatternCommands();    // pattern_commands.cpp: pattern
std::vector<Command> PresetCommands();     // preset_commands.cpp: preset
std::vector<Command> CsvCommands();        // csv_commands.cpp: from-csv
std::vector<Command> FilePropsCommands();  // fileprops_commands.cpp: attributes, set-time, prompt
std::vector<Command> LogCommands();        // log_commands.cpp: undo, log

}  // namespace cli
