// The name operations of the "Advanced 1", "Adv 2" and "Mp3" tabs: replace, insert, case,
// capitals, common name with number, swap and bracket.
#include <algorithm>

#include "cli/cli.h"
#include "core/transform/common_name.h"
#include "core/transform/insert_text.h"
#include "core/transform/letter_case.h"
#include "core/transform/replace_text.h"
#include "core/transform/swap_bracket.h"

namespace cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// A text that becomes part of every new name. "/" would make each new name a path, which the run
// refuses pair by pair; saying so before anything runs is clearer. `refusal` says so.
CommandError RefuseSlash(const QString& text, const char* refusal) {
    // An empty CommandError means no refusal. Callers test the result as a condition and go on
    // when it is empty.
    if (!text.contains(QLatin1Char('/'))) return {};
    // `refusal` is a QT_TRANSLATE_NOOP literal, so it is translated here by Tr, only when it is
    // used.
    return UsageError(Tr(refusal));
}

// The commands that take no argument of their own; the transformation may depend on the run
// options (the separator).
Command NoArgumentCommand(const QString& name, const QString& summary,
                          const std::function<NameTransform(const Context&)>& make) {
    // The lambda keeps its own copy of `make`. The transform is built only when the command runs,
    // so a separator given among the run options is seen.
    return {.name = name,
            .synopsis = name,
            .summary = summary,
            .options = {},
            .run = [make](const Context& context, const CommandArgs&) {
                return RunRename(context, make(context));
            }};
}

// One or two words are allowed. A missing REPLACEMENT becomes the empty string from
// words.value(1), so every match is removed.
CommandStatus Replace(const Context& context, const CommandArgs& args) {
    const QStringList& words = args.words;
    if (words.isEmpty() || words.size() > 2)
        return UsageError(Tr("replace takes SEARCH and, optionally, REPLACEMENT"));
    const QString search = words[0];
    const QString replacement = words.value(1);
    // An empty search text is refused before the regex and plain paths split.
    if (search.isEmpty()) return UsageError(Tr("replace: the search text is empty"));
    // Without --case-sensitive, "photo" also matches "Photo" and "PHOTO".
    const Qt::CaseSensitivity caseMode =
        args.isSet(QStringLiteral("case-sensitive")) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (args.isSet(QStringLiteral("regex"))) {
        // The window's sentence, written as the other messages of this program are.
        if (const platform::Failure refused = RegexReplaceError(search, replacement)) {
            // The window's sentence is turned into a command-line message: the first letter is
            // lowered and the final character is dropped. For example, "Bad pattern." becomes
            // "replace: bad pattern".
            QString error = refused.Text();
            error[0] = error[0].toLower();
            error.chop(1);  // the full stop
            return UsageError(u"replace: %1"_s.arg(error));
        }
        // A name the pattern is too costly for is an Errors line; the others are renamed.
        return RunNaming(context, NamerOfEach(RegexReplaceNamer(search, replacement, caseMode)));
    }
    // Only the replacement is checked for "/", because it is the text that is written into the new
    // names.
    if (CommandError refused = RefuseSlash(
            replacement, QT_TRANSLATE_NOOP("cli",
                                           "replace: the replacement cannot hold \"/\": a "
                                           "new name is one name, not a path")))
        return refused;
    return RunRename(context, ReplaceTransform(search, replacement, caseMode));
}

// Exactly one TEXT is allowed, and --at must be exactly "begin" or "end"; any other value, or
// none, is a usage error.
CommandStatus Insert(const Context& context, const CommandArgs& args) {
    if (args.words.size() != 1)
        return UsageError(Tr("insert takes one TEXT (quote it when it holds spaces)"));
    const QString at = args.value(QStringLiteral("at"));
    if (at != QLatin1String("begin") && at != QLatin1String("end"))
        return UsageError(Tr("insert needs --at begin or --at end"));
    const QString text = args.words[0];
    if (CommandError refused = RefuseSlash(
            text, QT_TRANSLATE_NOOP("cli",
                                    "insert: the text cannot hold \"/\": a new name is one "
                                    "name, not a path")))
        return refused;
    // Begin puts TEXT in front of the name, and End puts it in front of the extension, as the
    // summary describes.
    const InsertAt where = at == QLatin1String("begin") ? InsertAt::Begin : InsertAt::End;
    return RunRename(context, InsertTransform(text, where));
}

// The new name comes only from --name. A stray word is quoted back in the error, with a hint to
// use --name.
CommandStatus Number(const Context& context, const CommandArgs& args) {
    if (!args.words.isEmpty()) {
        return UsageError(Tr("number takes no arguments, got '%1' (the name goes with --name)")
                              .arg(args.words.first()));
    }
    const QString name = args.value(QStringLiteral("name"));
    // The default start is "001": numbering starts at 1 with three digits.
    const QString startText = args.value(QStringLiteral("start"), QStringLiteral("001"));
    // Both checks must pass: only ASCII digits, and accepted by ParseStartingNumber. "+01" fails
    // the first check. An empty text passes all_of, so ParseStartingNumber alone decides that
    // case.
    const bool digitsOnly = std::all_of(startText.begin(), startText.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    const auto start = ParseStartingNumber(startText);
    if (!digitsOnly || !start) {
        // The digit limit in the message comes from kStartingNumberMaxLength, so the message
        // follows the parser's limit.
        return UsageError(Tr("number: --start takes 1 to %1 digits, such as 001, got '%2'")
                              .arg(kStartingNumberMaxLength)
                              .arg(startText));
    }
    if (CommandError refused = RefuseSlash(
            name, QT_TRANSLATE_NOOP("cli",
                                    "number: the name cannot hold \"/\": a new name is one "
                                    "name, not a path")))
        return refused;
    // CommonNameTransform is given the name and the parsed start. Per the summary, each directory
    // counts from the start again.
    return RunRename(context, CommonNameTransform(name, *start));
}

}  // namespace

// The commands appear in this list's order. swap, bracket-left and bracket-right read
// context.separator when they run.
std::vector<Command> TransformCommands() {
    return {
        {.name = QStringLiteral("replace"),
         .synopsis = Tr("replace SEARCH [REPLACEMENT] [--case-sensitive] [--regex]",
                        "synopsis: the command and option names stay"),
         .summary = Tr(
             "replace every SEARCH in the names, extension included, with REPLACEMENT (none:\n"
             "      remove it); letter case is ignored unless --case-sensitive is given:\n"
             "      replace photo pic turns \"Photo PHOTO.jpg\" into \"pic pic.jpg\". With\n"
             "      --regex, SEARCH is a Perl-compatible regular expression and every match is\n"
             "      replaced; in REPLACEMENT \\1 to \\9 are its groups, \\0 the whole match and\n"
             "      \\\\ a backslash: replace --regex '^(.+) - (.+)\\.mp3$' '\\2 - \\1.mp3'\n"
             "      turns \"artist - title.mp3\" into \"title - artist.mp3\""),
         .options = {Flag(QStringLiteral("case-sensitive")), Flag(QStringLiteral("regex"))},
         .arguments = Arguments::Allowed,
         .run = Replace},
        {.name = QStringLiteral("insert"),
         .synopsis = u"insert TEXT --at begin|end"_s,
         .summary =
             Tr("put TEXT in front of every name (begin) or in front of its extension (end); no\n"
                "      space is added: insert ' old' --at end turns \"page.htm\" into \"page "
                "old.htm\""),
         .options = {Valued(QStringLiteral("at"), QStringLiteral("WHERE"))},
         .arguments = Arguments::Allowed,
         .run = Insert},
        NoArgumentCommand(QStringLiteral("upper"),
                          Tr("the whole name in upper case: \"my_file.txt\" -> \"MY_FILE.TXT\""),
                          [](const Context&) { return CaseTransform(LetterCase::Upper); }),
        NoArgumentCommand(QStringLiteral("lower"),
                          Tr("the whole name in lower case: \"MY_FILE.TXT\" -> \"my_file.txt\""),
                          [](const Context&) { return CaseTransform(LetterCase::Lower); }),
        NoArgumentCommand(QStringLiteral("cap-first"),
                          Tr("a capital first letter: \"my beautiful file.txt\" -> "
                             "\"My beautiful file.txt\""),
                          [](const Context&) { return CapFirstTransform(); }),
        NoArgumentCommand(QStringLiteral("cap-words"),
                          Tr("a capital at the start of every word, no letter lowered:\n"
                             "      \"my beautiful file.txt\" -> \"My Beautiful File.txt\""),
                          [](const Context&) { return CapEachFirstTransform(); }),
        {.name = QStringLiteral("number"),
         .synopsis = Tr("number [--name NAME] [--start DIGITS]",
                        "synopsis: the command and option names stay"),
         .summary =
             Tr("rename every entry to NAME and a running number, keeping its extension; --start\n"
                "      is the first number, its length the number of digits (default 001); each\n"
                "      directory counts from the start: number --name holiday gives\n"
                "      \"holiday001.jpg\", \"holiday002.png\", ..."),
         .options = {Valued(QStringLiteral("name"), QStringLiteral("NAME")),
                     Valued(QStringLiteral("start"), QStringLiteral("DIGITS"))},
         .arguments = Arguments::Allowed,
         .run = Number},
        NoArgumentCommand(QStringLiteral("swap"),
                          Tr("swap the two sides of the separator (see --separator):\n"
                             "      \"artist - title.mp3\" -> \"title - artist.mp3\""),
                          [](const Context& context) { return SwapTransform(context.separator); }),
        NoArgumentCommand(QStringLiteral("bracket-left"),
                          Tr("put the side before the separator in brackets:\n"
                             "      \"artist - title.mp3\" -> \"(artist) - title.mp3\""),
                          [](const Context& context) {
                              // Left puts the part before the separator in brackets, for example
                              // "(artist) - title.mp3".
                              return BracketTransform(context.separator, NameSide::Left);
                          }),
        NoArgumentCommand(QStringLiteral("bracket-right"),
                          Tr("put the side after the separator in brackets:\n"
                             "      \"artist - title.mp3\" -> \"artist - (title).mp3\""),
                          [](const Context& context) {
                              // Right puts the part after the separator in brackets and leaves the
                              // extension outside them, for example "artist - (title).mp3".
                              return BracketTransform(context.separator, NameSide::Right);
                          }),
    };
}

}  // namespace cli
