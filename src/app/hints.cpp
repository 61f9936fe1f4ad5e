/*
 * Maps a control's objectName to its hint text through a fixed table. The texts are only marked
 * for translation in the table and are translated in the "Hints" context each time HintText looks
 * one up, so the current language applies. An entry with a second text belongs to a control array
 * and answers only to an indexed name such as "cmdInsert(1)", while an entry without one answers
 * only to its bare name.
 */
#include "app/hints.h"

#include <QCoreApplication>

namespace {

// One control or control array: its objectName without index and its untranslated hint texts.
struct Hint {
    // Matched exactly against the name, case included.
    const char* name;
    // The hint of a single control, or the hint of element 0 of an array.
    const char* first;
    // Null for a single control.
    const char* second;  // for control arrays: the text of every element but 0
};

// The hint line is a plain label: "&" shows as it is.
constexpr Hint kHints[] = {
    {"cboOrder",
     QT_TRANSLATE_NOOP(
         "Hints",
         "The order the counter {n} counts in, and who keeps a name that several would get"),
     nullptr},
    {"cboPreset",
     QT_TRANSLATE_NOOP("Hints", "Fill in the pattern and its order kept under this name"), nullptr},
    {"chkDirRename", QT_TRANSLATE_NOOP("Hints", "Directory mode. Rename directories only."),
     nullptr},
    {"chkRegex",
     QT_TRANSLATE_NOOP(
         "Hints",
         "Replace matches of a regular expression; in With, \\1 to \\9 put back its groups and \\0 "
         "the whole match"),
     nullptr},
    {"cmdAbout", QT_TRANSLATE_NOOP("Hints", "Information about Quorvel"), nullptr},
    {"cmdAttribute", QT_TRANSLATE_NOOP("Hints", "Set files' attribute(s)"), nullptr},
    {"cmdBracket", QT_TRANSLATE_NOOP("Hints", "Rename title-artist.mp3 to (title)-artist.mp3"),
     QT_TRANSLATE_NOOP("Hints", "Rename title-artist.mp3 to title-(artist).mp3")},
    {"cmdCapEachFirst",
     QT_TRANSLATE_NOOP("Hints", "Rename [my beautiful file.txt] to [My Beautiful File.txt]"),
     nullptr},
    {"cmdCapFirst",
     QT_TRANSLATE_NOOP("Hints", "Rename [my beautiful file.txt] to [My beautiful file.txt]"),
     nullptr},
    {"cmdCaseConvert",
     QT_TRANSLATE_NOOP(
         "Hints",
         "You must enable a Windows option that shows all-caps files to see those all-uppercase "
         "files."),
     QT_TRANSLATE_NOOP("Hints", "Rename [MY_BEAUTIFUL_FILE.TXT] to [my_beautiful_file.txt]")},
    {"cmdCheckVersion",
     QT_TRANSLATE_NOOP("Hints",
                       "Check for a newer version of Quorvel (requires internet connection)"),
     nullptr},
    {"cmdCommonRename",
     QT_TRANSLATE_NOOP(
         "Hints",
         "Rename files to myfile001.jpg myfile002.jpg myfile003.jpg myfile004.jpg... etc."),
     nullptr},
    {"cmdCurrent", QT_TRANSLATE_NOOP("Hints", "Load current date & time"), nullptr},
    {"cmdDeselectAll", QT_TRANSLATE_NOOP("Hints", "Clear selections"), nullptr},
    {"cmdID3Rename",
     QT_TRANSLATE_NOOP("Hints",
                       "Put Title field on the left side of the filename - Artist on the right"),
     QT_TRANSLATE_NOOP("Hints",
                       "Put Artist field on the left side of the filename - Title on the right")},
    {"cmdInsert", QT_TRANSLATE_NOOP("Hints", "Rename [myfile.htm] to [insert-text myfile.htm]"),
     QT_TRANSLATE_NOOP("Hints", "Rename [myfile.htm] to [myfile insert-text.htm]")},
    {"cmdPattern",
     QT_TRANSLATE_NOOP(
         "Hints", "Rename [IMG_4711.JPG] to [2024-05-01 12.00.00.JPG] with the pattern {taken}"),
     nullptr},
    {"cmdPresetDelete", QT_TRANSLATE_NOOP("Hints", "Delete the chosen preset"), nullptr},
    {"cmdPresetSave",
     QT_TRANSLATE_NOOP("Hints",
                       "Keep the pattern and its order as a preset, under a name you give"),
     nullptr},
    {"cmdPromptRn", QT_TRANSLATE_NOOP("Hints", "Manually rename files/dirs."), nullptr},
    {"cmdReload", QT_TRANSLATE_NOOP("Hints", "Reload the lists"), nullptr},
    {"cmdRemSpace", QT_TRANSLATE_NOOP("Hints", "Rename [My ugly file.zip] to [Myuglyfile.zip]"),
     nullptr},
    {"cmdRename", QT_TRANSLATE_NOOP("Hints", "Rename the file(s)"), nullptr},
    {"cmdReplace", QT_TRANSLATE_NOOP("Hints", "Replace part of a filename with a specified text"),
     nullptr},
    {"cmdSetID3",
     QT_TRANSLATE_NOOP(
         "Hints", "Use the left side of the filename for the Title field - right side for Artist"),
     QT_TRANSLATE_NOOP(
         "Hints", "Use the left side of the filename for the Artist field - right side for Title")},
    {"cmdSetTime", QT_TRANSLATE_NOOP("Hints", "Set files' Created date/time"),
     QT_TRANSLATE_NOOP("Hints", "Set files' Modified date/time")},
    {"cmdSwap",
     QT_TRANSLATE_NOOP("Hints",
                       "Rename [artist - title.mp3] to [title - artist.mp3] and vice versa."),
     nullptr},
    {"cmdToken", QT_TRANSLATE_NOOP("Hints", "Put a token into the pattern where the cursor is"),
     nullptr},
    {"cmdUndo", QT_TRANSLATE_NOOP("Hints", "Undo renaming files in the selected operation"),
     nullptr},
    {"txtPattern",
     QT_TRANSLATE_NOOP("Hints",
                       "The new name without its extension: text and tokens such as {name}, {n:3}, "
                       "{taken:%Y%m%d}; {token|text} when a value is missing"),
     nullptr},
};

}  // namespace

QString HintText(const QString& objectName) {
    QString base = objectName;
    int index = -1;
    // An index is parsed only after at least one character of name, so "(1)" alone is looked up as
    // it stands.
    const qsizetype open = objectName.indexOf(QLatin1Char('('));
    if (open > 0 && objectName.endsWith(QLatin1Char(')'))) {
        bool ok = false;
        // Example: "cmdInsert(1)" has open 9, so the index is mid(10, 1) = "1" and base is
        // "cmdInsert".
        index = objectName.mid(open + 1, objectName.size() - open - 2).toInt(&ok);
        // A non-numeric index such as "cmdInsert(x)" has no hint.
        if (!ok) return {};
        base = objectName.left(open);
    }
    // Linear search; the first entry with the name decides.
    for (const Hint& hint : kHints) {
        if (base != QLatin1String(hint.name)) continue;
        // A bare name, and also a negative index such as "cmdInsert(-1)", asks for a single
        // control's hint, so an array's bare name gets nothing.
        if (index < 0)
            return hint.second ? QString() : QCoreApplication::translate("Hints", hint.first);
        // An index on a single control's name gets nothing, so "cmdRename(0)" is empty.
        if (!hint.second) return {};
        // Index 0 takes the first text and every other index, however large, the second.
        return QCoreApplication::translate("Hints", index == 0 ? hint.first : hint.second);
    }
    // Names absent from the table have no hint.
    return {};
}
