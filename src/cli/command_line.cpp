#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <algorithm>

namespace cli {
namespace {

const QString kProgram = QStringLiteral("quorvel-cli");

// The run options: they may stand before or after the command's name.
QList<QCommandLineOption> RunOptionList() {
    return {
        QCommandLineOption(QStringList{QStringLiteral("C"), QStringLiteral("dir")}, QString(),
                           QStringLiteral("DIR")),
        QCommandLineOption(QStringList{QStringLiteral("m"), QStringLiteral("mask")}, QString(),
                           QStringLiteral("MASK")),
        QCommandLineOption(QStringList{QStringLiteral("r"), QStringLiteral("subdirs")}),
        QCommandLineOption(QStringList{QStringLiteral("D"), QStringLiteral("dir-mode")}),
        QCommandLineOption(QStringLiteral("companions")),
        QCommandLineOption(QStringList{QStringLiteral("s"), QStringLiteral("select")}, QString(),
                           QStringLiteral("NAME")),
        QCommandLineOption(QStringList{QStringLiteral("n"), QStringLiteral("dry-run")}),
        QCommandLineOption(QStringList{QStringLiteral("y"), QStringLiteral("yes")}),
        QCommandLineOption(QStringLiteral("no-log")),
        QCommandLineOption(QStringLiteral("separator"), QString(), QStringLiteral("SEP")),
        QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
        QCommandLineOption(QStringLiteral("version")),
    };
}

// A word that starts with one "-" is text for a command that takes words ("replace -old new"),
// unless it is one of the program's short options: exactly a flag ("-y"), or a short option with
// a value attached ("-m*.txt"). Such a word is handed to the parser as a token it reads as a
// plain word; the token starts with U+D800, which no decoded argument holds (a name's raw bytes
// decode to U+DC80..U+DCFF), and the word is put back afterwards.
class TextWords {
  public:
    TextWords(const QStringList& args, const QList<QCommandLineOption>& options, bool protect)
        : args_(args) {
        if (!protect) return;
        QStringList flags;
        QStringList valued;
        for (const QCommandLineOption& option : options) {
            for (const QString& name : option.names()) {
                if (name.size() != 1) continue;
                (option.valueName().isEmpty() ? flags : valued).append(name);
            }
        }
        for (qsizetype i = 0; i < args_.size(); ++i) {
            const QString& word = args_[i];
            if (word == QLatin1String("--")) break;
            if (word.size() < 2 || word[0] != QLatin1Char('-') || word[1] == QLatin1Char('-'))
                continue;
            if (flags.contains(word.mid(1)) || valued.contains(word.mid(1, 1))) continue;
            args_[i] = QString(QChar(char16_t(0xD800))) + QString::number(i);
        }
        original_ = args;
    }
    const QStringList& args() const { return args_; }
    QString Restore(const QString& word) const {
        if (original_.isEmpty() || !word.startsWith(QChar(char16_t(0xD800)))) return word;
        return original_.value(word.mid(1).toLongLong());
    }

  private:
    QStringList args_;
    QStringList original_;
};

// The usage error of a line the parser refused. `command` is null before the command's name.
CommandError ParseError(const QCommandLineParser& parser, const QStringList& args,
                        const Command* command) {
    const QString prefix = command ? command->name + QLatin1String(": ") : QString();
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // The word as given: "--invisible", or "-hidden" for the letter "i".
        const QString& name = unknown.first();
        QString word = (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
        for (const QString& arg : args) {
            if (arg == QLatin1String("--")) break;
            const bool longForm = arg.startsWith(QLatin1String("--"));
            if ((name.size() > 1 && longForm &&
                 (arg.mid(2) == name || arg.startsWith(word + QLatin1Char('=')))) ||
                (name.size() == 1 && !longForm && arg.startsWith(QLatin1Char('-')) &&
                 arg.mid(1).contains(name))) {
                word = arg;
                break;
            }
        }
        return UsageError(prefix + Tr("unknown option '%1'").arg(word));
    }
    // A value can only be missing after the last word.
    const QString last = args.value(args.size() - 1);
    if (last.startsWith(QLatin1Char('-')) && !last.contains(QLatin1Char('='))) {
        const bool own = command && std::any_of(command->options.begin(), command->options.end(),
                                                [&last](const QCommandLineOption& option) {
                                                    return option.names().contains(last.mid(2));
                                                });
        return UsageError((own ? prefix : QString()) + Tr("option %1 needs a value").arg(last));
    }
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return UsageError(prefix + text);
}

CommandLine ShortcutLine(Shortcut shortcut) {
    CommandLine line;
    line.shortcut = shortcut;
    return line;
}

}  // namespace

platform::Result<CommandLine, CommandError> ParseCommandLine(const QStringList& args,
                                                             const std::vector<Command>& commands) {
    // First the run options up to the command's name, which says whose options follow.
    QCommandLineParser head;
    head.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    head.addOptions(RunOptionList());
    if (!head.parse(QStringList{kProgram} + args)) return ParseError(head, args, nullptr);
    if (head.isSet(QStringLiteral("help"))) return ShortcutLine(Shortcut::Help);
    if (head.isSet(QStringLiteral("version"))) return ShortcutLine(Shortcut::Version);
    if (head.positionalArguments().isEmpty()) return UsageError(Tr("no command given"));
    const QString name = head.positionalArguments().first();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&name](const Command& c) { return c.name == name; });
    if (command == commands.end()) return UsageError(Tr("unknown command '%1'").arg(name));

    // Then the whole line with the command's own options as well.
    QCommandLineParser parser;
    parser.addOptions(RunOptionList());
    parser.addOptions(command->options);
    const TextWords words(args, RunOptionList(), command->arguments == Arguments::Allowed);
    if (!parser.parse(QStringList{kProgram} + words.args()))
        return ParseError(parser, args, &*command);
    if (parser.isSet(QStringLiteral("help"))) {
        CommandLine line = ShortcutLine(Shortcut::Help);
        line.command = &*command;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) return ShortcutLine(Shortcut::Version);

    CommandLine line;
    line.command = &*command;
    const auto value = [&](const QString& option) { return words.Restore(parser.value(option)); };
    line.dir =
        parser.isSet(QStringLiteral("dir")) ? value(QStringLiteral("dir")) : QDir::currentPath();
    Context& context = line.context;
    if (parser.isSet(QStringLiteral("mask"))) context.query.mask = value(QStringLiteral("mask"));
    if (parser.isSet(QStringLiteral("subdirs"))) context.query.walk = SubdirWalk::IncludeSubdirs;
    if (parser.isSet(QStringLiteral("dir-mode"))) context.query.kind = TargetKind::Directories;
    if (parser.isSet(QStringLiteral("companions"))) context.companions = Companions::On;
    for (const QString& selected : parser.values(QStringLiteral("select")))
        context.selected.append(words.Restore(selected));
    if (parser.isSet(QStringLiteral("dry-run")))
        context.confirm = Confirm::DryRun;
    else if (parser.isSet(QStringLiteral("yes")))
        context.confirm = Confirm::Yes;
    if (parser.isSet(QStringLiteral("no-log"))) context.logging = Logging::Off;
    if (parser.isSet(QStringLiteral("separator")))
        context.separator = value(QStringLiteral("separator"));

    for (const QCommandLineOption& option : command->options) {
        const QString optionName = option.names().first();
        if (!parser.isSet(optionName)) continue;
        if (option.valueName().isEmpty())
            line.args.flags.append(optionName);
        else
            line.args.values.insert(optionName, value(optionName));
    }
    QStringList positional = parser.positionalArguments();
    positional.removeFirst();  // the command's name
    for (const QString& word : positional) line.args.words.append(words.Restore(word));
    if (command->arguments == Arguments::None && !line.args.words.isEmpty())
        return NoArguments(command->name, line.args.words.first());
    return line;
}

}  // namespace cli
