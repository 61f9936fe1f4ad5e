#include "core/manual/list_text_rename.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <optional>

#include "core/names/display_line.h"
#include "core/names/name_parts.h"

namespace {

qsizetype LineCount(const QString& text) {
    return text.count(QLatin1Char('\n')) + 1;
}

}  // namespace

QString NewNameLine(const QString& entry) {
    return DisplayLine(StripExtension(entry));
}

QString FillNewNameText(const QStringList& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const QString& entry : entries) lines.append(NewNameLine(entry));
    return lines.join(QLatin1Char('\n'));
}

QStringList SplitNewNameText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].endsWith(QLatin1Char('\r'))) lines[i].chop(1);
    return lines;
}

std::optional<QString> ListTextNewName(const QString& entry, const QString& line) {
    if (line.isEmpty() || line == entry || line == StripExtension(entry) ||
        line == NewNameLine(entry)) {
        return std::nullopt;
    }
    return GetExtension(line).isEmpty() ? line + GetExtension(entry) : line;
}

NameTransform ListTextTransform(const QStringList& entries, const QStringList& lines) {
    // The targets come in the order of the entries: each is looked for at the place after the
    // last one found first, and by name (from an index made when first needed) only when it is
    // not there.
    struct Lines {
        QStringList entries;
        QStringList lines;
        qsizetype next = 0;
        std::optional<QHash<QString, qsizetype>> index;
    };
    auto state = std::make_shared<Lines>();
    const qsizetype count = std::min(entries.size(), lines.size());
    // Shared with the caller's lists when they are as long as each other.
    state->entries = count == entries.size() ? entries : entries.mid(0, count);
    state->lines = count == lines.size() ? lines : lines.mid(0, count);
    return [state](const QString& target) -> std::optional<QString> {
        Lines& s = *state;
        qsizetype at = s.next;
        if (at >= s.entries.size() || s.entries[at] != target) {
            if (!s.index) {
                s.index.emplace();
                s.index->reserve(s.entries.size());
                for (qsizetype i = 0; i < s.entries.size(); ++i) s.index->insert(s.entries[i], i);
            }
            at = s.index->value(target, -1);
            if (at < 0) return std::nullopt;
        }
        s.next = at + 1;
        return ListTextNewName(target, s.lines[at]);
    };
}

std::vector<RenamePair> ListTextPairs(const QStringList& entries, const QStringList& lines) {
    return BuildPairs(entries, NamerOf(ListTextTransform(entries, lines))({QString(), entries}))
        .pairs;
}

RunResult RunListTextRename(const ListTextRequest& request, RunFrontEnd& frontEnd) {
    RenameJob job;
    job.changes.pairs = ListTextPairs(request.entries, request.lines);
    if (job.changes.pairs.empty()) {
        frontEnd.RefreshRequested();
        RunResult nothing;
        nothing.status = RunStatus::NothingToDo;
        return nothing;
    }
    job.dirPath = request.dirPath;
    job.logging = request.logging;
    job.log = request.log;
    const RunResult result = RunRenames(job, frontEnd);  // the typed names are the preview
    frontEnd.RefreshRequested();
    return result;
}

std::optional<EditedText> KeepLineCount(const QString& text, qsizetype caret,
                                        qsizetype entryCount) {
    if (entryCount <= 0) {
        if (text.isEmpty()) return std::nullopt;
        return EditedText{QString(), 0};
    }
    const qsizetype lines = LineCount(text);
    if (lines == entryCount) return std::nullopt;

    EditedText edited{text, std::clamp<qsizetype>(caret, 0, text.size())};
    if (lines < entryCount) {
        // Line breaks were deleted: put them back at the caret, which stays in front of them.
        edited.text.insert(edited.caret, QString(entryCount - lines, QLatin1Char('\n')));
        return edited;
    }

    // Line breaks were added: take away the nearest ones before the caret (those just typed or
    // pasted), then those after it.
    const bool enterTyped = edited.caret > 0 && text.at(edited.caret - 1) == QLatin1Char('\n');
    for (qsizetype surplus = lines - entryCount; surplus > 0; --surplus) {
        const qsizetype before =
            edited.caret > 0 ? edited.text.lastIndexOf(QLatin1Char('\n'), edited.caret - 1) : -1;
        if (before >= 0) {
            edited.text.remove(before, 1);
            --edited.caret;
        } else {
            edited.text.remove(edited.text.indexOf(QLatin1Char('\n'), edited.caret), 1);
        }
    }
    if (enterTyped && edited.caret < edited.text.size()) {
        // As the Right arrow would: from the end of a line to the start of the next one.
        const bool pair = edited.caret + 1 < edited.text.size() &&
                          edited.text.at(edited.caret).isHighSurrogate() &&
                          edited.text.at(edited.caret + 1).isLowSurrogate();
        edited.caret += pair ? 2 : 1;
    }
    return edited;
}
