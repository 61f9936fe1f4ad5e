// The "Pattern" tab's operation: new names from a pattern of text and tokens.
#include <QCoreApplication>

#include "cli/cli.h"
#include "core/pattern/pattern_naming.h"
#include "core/pattern/pattern_tokens.h"
#include "core/pattern/presets.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// Exactly one word, the pattern, is allowed, and --order defaults to "name". An unknown order word
// is refused before the pattern is parsed. RunPatternChoice is given "pattern" as the prefix for
// its parse errors.
CommandStatus Pattern(const Context& context, const CommandArgs& args) {
    if (args.words.size() != 1) return UsageError(Tr("pattern takes one PATTERN (quote it)"));
    const QString orderText = args.value(QStringLiteral("order"), QStringLiteral("name"));
    const std::optional<PatternOrder> order = OrderOfWord(orderText);
    if (!order) {
        return UsageError(
            Tr("pattern: --order takes name, taken or modified, got '%1'").arg(orderText));
    }
    return RunPatternChoice(context, {args.words[0], *order, context.companions},
                            QStringLiteral("pattern"));
}

// One line of a list: `term` in a column of its own, `help` beside it, wrapped to `width`
// columns; a term wider than its column has its help on the next line.
void AddListLine(QString* out, const QString& term, const QString& help, qsizetype width) {
    // The term column starts after 8 spaces and is 24 wide, so help text always starts at column
    // 32. For example, the term "{n}" gives a line of 11 characters, which is padded to 32 before
    // the help begins.
    constexpr qsizetype kIndent = 8, kTermWidth = 24;
    const QString helpIndent(kIndent + kTermWidth, QLatin1Char(' '));
    QString line = QString(kIndent, QLatin1Char(' ')) + term;
    // The test uses >=, so a term of exactly 24 characters also goes on its own line: on the same
    // line it would touch its help with no space between them.
    if (line.size() >= kIndent + kTermWidth) {
        *out += line + QLatin1Char('\n');
        line = helpIndent;
    } else {
        line = line.leftJustified(kIndent + kTermWidth);
    }
    // The first word on a line is never wrapped, even when it is wider than `width`. This keeps a
    // long word from producing an empty line, and it keeps a space from being put after the
    // indent.
    bool lineEmpty = true;
    for (const QString& word : help.split(QLatin1Char(' '))) {
        // The 1 counts the space put before the word. For example, with width 92, a line of 88
        // characters and a 4-letter word gives 93, so the word starts a new line.
        if (!lineEmpty && line.size() + 1 + word.size() > width) {
            *out += line + QLatin1Char('\n');
            line = helpIndent;
            lineEmpty = true;
        }
        line += (lineEmpty ? QString() : QStringLiteral(" ")) + word;
        lineEmpty = false;
    }
    *out += line + QLatin1Char('\n');
}

// The help of `pattern`: its tokens and filters come from their tables.
QString PatternSummary() {
    // A translation sets the width its lists wrap at, so that its help keeps to its own layout.
    bool isNumber = false;
    // The translation of "92" is the wrap column. Text that is not a number, or a number under 60,
    // falls back to 92, which leaves at least 28 columns for help beside the 32-column term area.
    qsizetype width =
        QCoreApplication::translate("PatternCommand", "92",
                                    "the column at which the lists of tokens and filters wrap")
            .toLongLong(&isNumber);
    if (!isNumber || width < 60) width = 92;
    QString text = QCoreApplication::translate(
        "PatternCommand",
        "rename every entry to PATTERN, keeping its extension; text is kept as it is,\n"
        "      {{ and }} are braces, and these tokens stand for values:\n");
    // The tokens are listed in the order their table gives them, each with its forms as the term
    // and its help beside it.
    for (const PatternToken& token : PatternTokens())
        AddListLine(&text, TokenForms(token), TokenHelp(token), width);
    text += QCoreApplication::translate(
        "PatternCommand",
        "      FORMAT is made of %Y %y %m %d %H %M %S %b %B %j %% as in strftime; the default is\n"
        "      %Y-%m-%d %H.%M.%S. {TOKEN|TEXT} puts TEXT where the value is missing, else the\n"
        "      entry fails with the reason. {TOKEN>FILTER>FILTER|TEXT} passes the value through\n"
        "      each filter in turn (TEXT is taken as it is):\n");
    // The filters are listed the same way, after the FORMAT paragraph that explains how filters
    // are written.
    for (const PatternFilter& filter : PatternFilters())
        AddListLine(&text, FilterForms(filter), FilterHelp(filter), width);
    text += QCoreApplication::translate(
        "PatternCommand",
        "      The counter counts in --order: name (natural order, the default), taken or\n"
        "      modified; equal names get -2, -3: pattern '{taken:%Y%m%d_%H%M%S}' turns\n"
        "      \"IMG_4711.JPG\" into \"20240501_120000.JPG\", and pattern\n"
        "      '{name>capwords>nospaces}_{n:2}' turns \"my holiday trip.jpg\" into\n"
        "      \"MyHolidayTrip_01.jpg\"");
    return text;
}

}  // namespace

// Parses the pattern before anything runs, so a bad pattern renames nothing. `who` prefixes the
// parse error, for example "pattern: ..." or "preset 'dated': ...".
CommandStatus RunPatternChoice(const Context& context, const PatternChoice& choice,
                               const QString& who) {
    const platform::Result<NamePattern> pattern = ParsePattern(choice.pattern);
    if (!pattern) return UsageError(u"%1: %2"_s.arg(who, pattern.failure().Text()));
    Context withChoice = context;
    // A choice can only turn companions on. A choice with companions off keeps whatever the run's
    // context already had.
    if (choice.companions == Companions::On) withChoice.companions = Companions::On;
    // withChoice differs from context only in companions. The namer is given the directory, the
    // parsed pattern and the order for its counter.
    return RunNaming(withChoice, PatternNamer(context.dirPath, *pattern, choice.order));
}

// The summary is built when this list is built, so the width set by the translation applies at
// that time.
std::vector<Command> PatternCommands() {
    return {
        {.name = QStringLiteral("pattern"),
         .synopsis = Tr("pattern [--order name|taken|modified] PATTERN",
                        "synopsis: the command and option names stay"),
         .summary = PatternSummary(),
         .options = {Valued(QStringLiteral("order"), QStringLiteral("ORDER"))},
         .arguments = Arguments::Allowed,
         .run = Pattern},
    };
}

}  // namespace cli
