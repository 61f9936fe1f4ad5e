/*
 * Turns each token of a name pattern into text for one target, and lists the tokens and filters a
 * pattern can use. Each kTokens entry ties a token name to its argument form, the facts it reads,
 * its value function and its translatable texts; kFilters does the same for filters with their
 * apply functions. PieceValue calls the token's value function with the target's facts, runs the
 * piece's filters in order, then NameValue, and turns an empty result into a failure. TokenTexts
 * translates each token's missing text once, in kTokens order, so a token's missing text is found
 * by its offset in kTokens.
 */
#include "core/pattern/pattern_tokens.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QCoreApplication>
#include <memory>

#include "core/names/name_parts.h"
#include "core/pattern/name_pattern.h"
#include "core/pattern/target_facts.h"
#include "core/transform/letter_case.h"
#include "core/transform/remove_spaces.h"

using platform::Failure;
using platform::Result;

namespace {

// The same context the tables mark their texts under with QT_TRANSLATE_NOOP, so Translated finds
// their translations.
const char kTokenContext[] = "PatternTokens";  // notr

// Zero padded to at least `width` digits: 7 with width 3 gives "007"; a number wider than `width`
// is not cut.
QString Padded(qint64 number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// The directory a target is in, by name: its last part, or the working directory's.
QString DirName(const QString& dirPath, const QString& target) {
    // A target in the working directory has an empty directory part, so the working directory's
    // own path is named instead.
    const QString dirPart = GetDirPart(target);
    const QString full = dirPart.isEmpty() ? dirPath : dirPart;
    // A trailing '/' is chopped first so the last part is the directory's name and not empty:
    // "/photos/" gives "photos".
    return GetNamePart(full.chopped(full.endsWith(QLatin1Char('/')) ? 1 : 0));
}

// A tag's text; nothing when the file holds no tags, why when it could not be read.
template <typename Field>
Result<QString> TagText(const TokenInput& input, Field field) {
    // A read failure wins over the tags; a file without tags gives an empty text, which PieceValue
    // turns into the token's missing text.
    if (input.facts.tagsFailure) return input.facts.tagsFailure;
    return input.facts.tags ? field(*input.facts.tags) : QString();
}

// A fact inside a photo or video; why it is missing when the file could not be read.
Result<QString> MediaText(const TokenInput& input, const QString& text) {
    // Only an empty value takes the read failure; a value that was read is used even when another
    // part of the file failed.
    if (text.isEmpty() && input.facts.mediaFailure) return input.facts.mediaFailure;
    return text;
}

Result<QString> Name(const TokenInput& input) {
    QString name = GetNamePart(input.target);
    // The extension is cut as PatternExtension finds it, so "a.jpg" gives "a"; NameByPattern adds
    // the old extension back after the whole base name.
    name.chop(PatternExtension(name).size());
    return name;
}
Result<QString> Dir(const TokenInput& input) {
    return DirName(input.dirPath, input.target);
}
Result<QString> Counter(const TokenInput& input) {
    // `position` counts from 0 within a directory, only over targets that got a base name. Start
    // 1, step 2, width 3 at position 2 gives 1 + 2*2 = 5, so "005".
    return Padded(input.piece.start + input.position * input.piece.step, input.piece.width);
}
Result<QString> Taken(const TokenInput& input) {
    const std::optional<QDateTime>& taken = input.facts.media.taken;
    // The piece's text is the date format; without a date taken, MediaText returns the media
    // failure or an empty text.
    return MediaText(input, taken ? FormatDateTime(*taken, input.piece.text) : QString());
}
Result<QString> Modified(const TokenInput& input) {
    // Unlike the other tokens, a missing modified time always fails here, with the reading
    // failure's text put into noModifiedTime.
    if (!input.facts.modified) {
        return Failure::OfText(input.texts.noModifiedTime.arg(input.facts.modifiedFailure.Text()));
    }
    return FormatDateTime(*input.facts.modified, input.piece.text);
}
Result<QString> Make(const TokenInput& input) {
    return MediaText(input, input.facts.media.make);
}
Result<QString> Model(const TokenInput& input) {
    return MediaText(input, input.facts.media.model);
}
Result<QString> Title(const TokenInput& input) {
    return TagText(input, [](const AudioTags& t) { return t.title; });
}
Result<QString> Artist(const TokenInput& input) {
    return TagText(input, [](const AudioTags& t) { return t.artist; });
}
Result<QString> Album(const TokenInput& input) {
    return TagText(input, [](const AudioTags& t) { return t.album; });
}
Result<QString> Year(const TokenInput& input) {
    // Year 0 counts as no year and gives an empty text, which becomes the token's missing text.
    return TagText(input,
                   [](const AudioTags& t) { return t.year ? QString::number(t.year) : QString(); });
}
Result<QString> Track(const TokenInput& input) {
    // `input` is captured by reference for the width; the lambda runs inside TagText, while
    // `input` is alive.
    return TagText(input, [&input](const AudioTags& t) {
        return t.track ? Padded(t.track, input.piece.width) : QString();
    });
}

// The order of this table is the order of TokenTexts::missing, which PieceValue indexes by the
// token's offset here, and the order PatternTokens gives.
constexpr PatternToken kTokens[] = {
    {.name = "name",
     .argument = TokenArgument::None,
     .reads = TokenReads::Nothing,
     .value = Name,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no name"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the old name without its extension"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Old name"), "{name}"}}},
    {.name = "dir",
     .argument = TokenArgument::None,
     .reads = TokenReads::Nothing,
     .value = Dir,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no directory name"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the name of the directory the entry is in"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Directory name"), "{dir}"}}},
    {.name = "n",
     .argument = TokenArgument::Counter,
     .reads = TokenReads::Nothing,
     .value = Counter,
     .missing = "",  // a counter is never missing
     .help = QT_TRANSLATE_NOOP(
         "PatternTokens",
         "a counter of W digits from START (1) by STEP (1), anew in each directory"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Counter (001, 002, ...)"), "{n:3}"}}},
    {.name = "taken",
     .argument = TokenArgument::DateFormat,
     .reads = TokenReads::Taken,
     .value = Taken,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no date taken"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "when the photo or video was taken"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Date taken"), "{taken}"},
              {QT_TRANSLATE_NOOP("PatternTokens", "Date taken (20240501_120000)"),
               "{taken:%Y%m%d_%H%M%S}"}}},
    {.name = "modified",
     .argument = TokenArgument::DateFormat,
     .reads = TokenReads::Modified,
     .value = Modified,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no modified time"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "when the entry was last modified"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Date modified"), "{modified}"}}},
    {.name = "make",
     .argument = TokenArgument::None,
     .reads = TokenReads::Camera,
     .value = Make,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no camera make"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the make of the camera"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Camera make"), "{make}"}}},
    {.name = "model",
     .argument = TokenArgument::None,
     .reads = TokenReads::Camera,
     .value = Model,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no camera model"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the model of the camera"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Camera model"), "{model}"}}},
    {.name = "title",
     .argument = TokenArgument::None,
     .reads = TokenReads::Tags,
     .value = Title,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no title"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the title tag"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Title"), "{title}"}}},
    {.name = "artist",
     .argument = TokenArgument::None,
     .reads = TokenReads::Tags,
     .value = Artist,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no artist"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the artist tag"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Artist"), "{artist}"}}},
    {.name = "album",
     .argument = TokenArgument::None,
     .reads = TokenReads::Tags,
     .value = Album,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no album"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the album tag"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Album"), "{album}"}}},
    {.name = "year",
     .argument = TokenArgument::None,
     .reads = TokenReads::Tags,
     .value = Year,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no year"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the year tag"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Year"), "{year}"}}},
    {.name = "track",
     .argument = TokenArgument::Width,
     .reads = TokenReads::Tags,
     .value = Track,
     .missing = QT_TRANSLATE_NOOP("PatternTokens", "no track"),
     .help = QT_TRANSLATE_NOOP("PatternTokens",
                               "the track number tag (1/12 gives 1), padded to W digits"),
     .menu = {{QT_TRANSLATE_NOOP("PatternTokens", "Track (01, 02, ...)"), "{track:2}"}}},
};

// Where ConvertCase gives no result, the value is kept as it is; Upper and NoSpaces do the same.
QString Lower(const QString& value, const FilterStep&) {
    return ConvertCase(value, LetterCase::Lower).value_or(value);
}
QString Upper(const QString& value, const FilterStep&) {
    return ConvertCase(value, LetterCase::Upper).value_or(value);
}
QString CapFirst(const QString& value, const FilterStep&) {
    return CapitalizeFirst(value);
}
QString CapWords(const QString& value, const FilterStep&) {
    return CapitalizeWords(value);
}
QString NoSpaces(const QString& value, const FilterStep&) {
    return RemoveSpaces(value).value_or(value);
}
// Replaces in a copy, since `value` is const; every occurrence of `search` is replaced, left to
// right.
QString Replace(const QString& value, const FilterStep& step) {
    QString out = value;
    return out.replace(step.search, step.with);
}

// Every script to Latin, then Latin to ASCII, through ICU's transliterator; what has no ASCII
// form (a sign, an emoji) goes.
QString Ascii(const QString& value, const FilterStep&) {
    // Making the transliterator reads ICU's rules, and one may be used by one thread at a time.
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
        // Each thread makes its own transliterator once, on its first call; a failed creation
        // leaves that thread with null, so the fallback below runs on each of its calls.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8(
                "Any-Latin; Latin-ASCII; [^\\u0000-\\u007F] Remove"),  // notr
            UTRANS_FORWARD, status));
        // On a failed status the made object is dropped and null kept.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!transliterator) {
        // Without ICU's data: the letters without their marks, the rest dropped.
        QString out;
        // Compatibility decomposition splits a letter from its marks ("é" into "e" and a combining
        // mark); every unit from 0x80 up is then dropped. A letter with no decomposition, such as
        // "ß", is dropped too rather than spelled out.
        for (const QChar c : value.normalized(QString::NormalizationForm_KD))
            if (c.unicode() < 0x80) out += c;
        return out;
    }
    // QString and ICU both hold UTF-16, so the units are handed over as they are, with the length
    // as ICU's int32_t.
    icu::UnicodeString text(reinterpret_cast<const char16_t*>(value.utf16()),
                            int32_t(value.size()));
    transliterator->transliterate(text);
    // The transliterated units are copied out of ICU's buffer before `text` goes.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// A name that the file systems of every system take: no character that one of them refuses, no
// dot or space at the end, and no device name of DOS and Windows (CON, CON.txt).
QString Safe(const QString& value, const FilterStep&) {
    QString out = value;
    for (QChar& c : out) {
        // Each reserved character or control character becomes '_': "a:b?" gives "a_b_".
        if (QStringLiteral("<>:\"/\\|?*").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    while (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' '))) out.chop(1);
    // The device check looks only at the part before the first dot, so "con.tar.gz" has the stem
    // "CON".
    qsizetype stemEnd = out.indexOf(QLatin1Char('.'));
    if (stemEnd < 0) stemEnd = out.size();
    // Upper cased so "con", "Con" and "CON" are all caught.
    const QString stem = out.left(stemEnd).toUpper();
    static const QStringList kDevices{QStringLiteral("CON"), QStringLiteral("PRN"),
                                      QStringLiteral("AUX"), QStringLiteral("NUL")};
    // COM1 to COM9 and LPT1 to LPT9; "COM0" and "COM10" are not devices here.
    const bool numbered =
        stem.size() == 4 &&
        (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
        stem[3] >= QLatin1Char('1') && stem[3] <= QLatin1Char('9');
    // The '_' goes right after the stem: "nul.txt" gives "nul_.txt", "LPT3" gives "LPT3_". An
    // empty result has an empty stem and is left empty.
    if (numbered || kDevices.contains(stem)) out.insert(stemEnd, QLatin1Char('_'));
    return out;
}

// The order here is the order PatternFilters gives; FindFilter takes the first with a name.
constexpr PatternFilter kFilters[] = {
    {.name = "lower",
     .argument = FilterArgument::None,
     .apply = Lower,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Lower case"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the value in lower case")},
    {.name = "upper",
     .argument = FilterArgument::None,
     .apply = Upper,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Upper case"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the value in upper case")},
    {.name = "capfirst",
     .argument = FilterArgument::None,
     .apply = CapFirst,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Capital first letter"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "its first letter a capital")},
    {.name = "capwords",
     .argument = FilterArgument::None,
     .apply = CapWords,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Capital First Letters"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "the first letter of each word a capital")},
    {.name = "nospaces",
     .argument = FilterArgument::None,
     .apply = NoSpaces,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Without spaces"),
     .help = QT_TRANSLATE_NOOP("PatternTokens", "every space removed")},
    {.name = "replace",
     .argument = FilterArgument::SearchWith,
     .apply = Replace,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Replace a text"),
     .help = QT_TRANSLATE_NOOP(
         "PatternTokens",
         "every SEARCH replaced by WITH (write \\: for a colon, \\\\ for a backslash)")},
    {.name = "ascii",
     .argument = FilterArgument::None,
     .apply = Ascii,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "ASCII letters"),
     .help = QT_TRANSLATE_NOOP("PatternTokens",
                               "the letters of every script in ASCII (Straße gives Strasse)")},
    {.name = "safe",
     .argument = FilterArgument::None,
     .apply = Safe,
     .caption = QT_TRANSLATE_NOOP("PatternTokens", "Safe everywhere"),
     .help = QT_TRANSLATE_NOOP("PatternTokens",
                               "<>:\"/\\|?* and control characters as _, no dot or space at the "
                               "end, CON, NUL, COM1 and the like followed by _")},
};

QString Translated(const char* text) {
    return QCoreApplication::translate(kTokenContext, text);
}

}  // namespace

// `missing` is filled in kTokens order so PieceValue can index it by a token's offset in that
// table; the counter's empty missing text is translated like the rest.
TokenTexts::TokenTexts()
    : emptyValue(QCoreApplication::translate("PatternTokens", "%1 gives an empty value")),
      noModifiedTime(QCoreApplication::translate("PatternTokens", "no modified time: %1")) {
    missing.reserve(std::size(kTokens));
    for (const PatternToken& token : kTokens) missing.push_back(Translated(token.missing));
}

// A view of the static table, valid for the whole run.
std::span<const PatternToken> PatternTokens() {
    return kTokens;
}

std::span<const PatternFilter> PatternFilters() {
    return kFilters;
}

// A linear search with an exact, case sensitive comparison; nullptr for an unknown name.
const PatternToken* FindToken(QStringView name) {
    for (const PatternToken& token : kTokens)
        if (name == QLatin1String(token.name)) return &token;
    return nullptr;
}

const PatternFilter* FindFilter(QStringView name) {
    for (const PatternFilter& filter : kFilters)
        if (name == QLatin1String(filter.name)) return &filter;
    return nullptr;
}

// The forms shown in help, optional parts in brackets: the counter "n" gives
// "{n[:W[:START[:STEP]]]}".
QString TokenForms(const PatternToken& token) {
    const QString name = QLatin1String(token.name);
    switch (token.argument) {
        case TokenArgument::Counter:
            return QStringLiteral("{%1[:W[:START[:STEP]]]}").arg(name);
        case TokenArgument::Width:
            return QStringLiteral("{%1[:W]}").arg(name);
        case TokenArgument::DateFormat:
            return QStringLiteral("{%1[:FORMAT]}").arg(name);
        case TokenArgument::None:
            break;
    }
    return QStringLiteral("{%1}").arg(name);
}

// Only "replace" takes arguments, shown as "replace:SEARCH:WITH"; the rest are their bare names.
QString FilterForms(const PatternFilter& filter) {
    const QString name = QLatin1String(filter.name);
    return filter.argument == FilterArgument::SearchWith
               ? QStringLiteral("%1:SEARCH:WITH").arg(name)
               : name;
}

QString TokenHelp(const PatternToken& token) {
    return Translated(token.help);
}

QString TokenCaption(const TokenMenuItem& item) {
    return Translated(item.caption);
}

QString FilterHelp(const PatternFilter& filter) {
    return Translated(filter.help);
}

QString FilterCaption(const PatternFilter& filter) {
    return Translated(filter.caption);
}

Result<QString> PieceValue(const TokenInput& input) {
    // The piece must have a token; BaseName calls this only for pieces with one.
    const PatternToken& token = *input.piece.token;
    const Result<QString> value = token.value(input);
    // A failing token is passed on as it is, without running the filters.
    if (!value) return value;
    QString text = *value;
    // Filters run in the order they are written, each on the text the previous one gave.
    for (const FilterStep& step : input.piece.filters) text = step.filter->apply(text, step);
    text = NameValue(text);
    // An empty text after NameValue fails in one of two ways, chosen below by whether the
    // unfiltered value was already empty.
    if (!text.isEmpty()) return text;
    // Missing as the target gives it (nothing, or spaces alone), or made empty by the filters.
    if (input.piece.filters.empty() || NameValue(*value).isEmpty())
        return Failure::OfText(input.texts.missing[size_t(&token - kTokens)]);
    // The filters emptied a value the target had, such as a title of emoji alone after the ascii
    // filter; the message names the piece as written in the pattern.
    return Failure::OfText(input.texts.emptyValue.arg(input.piece.written));
}
