/*
 * Parses CSV text into records that keep their starting line numbers, then turns a two-column list
 * of old path and new name into rename pairs. CsvReader makes one pass over the text with an index
 * and a line counter, and Records reads fields until the line break that ends each record.
 * CsvRenames drops a UTF-8 byte-order mark, requires exactly two fields on every line, attaches a
 * reason to each pair that cannot be applied, skips lines whose name would not change, and orders
 * the pairs deepest path first.
 */
#include "core/manual/csv_pairs.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

#include "core/names/name_parts.h"
#include "platform/file_names.h"

namespace {

class CsvListTexts {
    Q_DECLARE_TR_FUNCTIONS(CsvList)
};

// The parser's place in the text, with the line it is on.
class CsvReader {
  public:
    explicit CsvReader(QStringView text) : text_(text) {}

    // A record is blank only when its single field is empty and unquoted: a line holding "," gives
    // two empty fields, and one holding "" in quotes gives one empty field, and neither is blank.
    platform::Result<std::vector<CsvRecord>> Records() {
        std::vector<CsvRecord> records;
        while (at_ < text_.size()) {
            CsvRecord record;
            record.line = line_;
            bool blank = true;  // one empty field that is not in quotes
            for (;;) {
                QString field;
                bool quoted = false;
                if (Peek() == u'"') {
                    if (platform::Failure failed = ReadQuoted(&field)) return failed;
                    quoted = true;
                } else if (platform::Failure failed = ReadPlain(&field)) {
                    return failed;
                }
                blank = blank && !quoted && field.isEmpty() && record.fields.isEmpty();
                record.fields.append(std::move(field));
                // Past the end Peek returns the sentinel, never a comma, so the last record ends
                // here.
                if (Peek() != u',') break;
                ++at_;
                blank = false;
            }
            // The field ended at the end of the text or at a line break, since a comma would have
            // continued the loop.
            EndRecord();
            if (blank) record.fields.clear();  // an empty line: dropped at the end of the list
            records.push_back(std::move(record));
        }
        while (!records.empty() && records.back().fields.isEmpty()) records.pop_back();
        for (CsvRecord& record : records)
            if (record.fields.isEmpty()) record.fields.append(QString());
        return records;
    }

  private:
    char16_t Peek(qsizetype ahead = 0) const {
        // 0xFFFF past the end matches none of the characters the reader tests for.
        return at_ + ahead < text_.size() ? text_[at_ + ahead].unicode() : char16_t(0xFFFF);
    }
    // A lone "\r" ends nothing: in "a\rb" it stays inside a plain field.
    bool AtLineEnd() const { return Peek() == u'\n' || (Peek() == u'\r' && Peek(1) == u'\n'); }
    bool AtFieldEnd() const { return at_ >= text_.size() || Peek() == u',' || AtLineEnd(); }

    platform::Failure LineFailure(qsizetype line, const QString& what) const {
        return platform::Failure::OfText(
            CsvListTexts::tr("line %1: %2").arg(QString::number(line), what));
    }

    platform::Failure ReadPlain(QString* field) {
        const qsizetype start = at_;
        while (!AtFieldEnd()) {
            // A quote in the middle of a plain field, as in a"b, is refused.
            if (Peek() == u'"')
                return LineFailure(
                    line_, CsvListTexts::tr("a quote inside a field that does not start with one"));
            ++at_;
        }
        *field = text_.mid(start, at_ - start).toString();
        return {};
    }

    platform::Failure ReadQuoted(QString* field) {
        // An unclosed quote is reported at the line where it opened, not where the text ran out.
        const qsizetype opened = line_;
        ++at_;
        for (;;) {
            if (at_ >= text_.size())
                return LineFailure(opened, CsvListTexts::tr("a quote that is never closed"));
            const char16_t c = Peek();
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one quote: "a""b" reads as a"b.
                if (Peek(1) != u'"') break;
                field->append(QLatin1Char('"'));
                at_ += 2;
                continue;
            }
            // Line breaks inside quotes stay in the field and still advance line_, so the line
            // numbers of later records stay right.
            if (c == u'\n') ++line_;
            field->append(QChar(c));
            ++at_;
        }
        ++at_;
        // Text between the closing quote and the next comma or line end, as in "ab"c, is refused.
        if (!AtFieldEnd())
            return LineFailure(line_, CsvListTexts::tr("text after a closing quote"));
        return {};
    }

    // Past the line break that ends a record (the field's end made sure it is one).
    void EndRecord() {
        // A "\r" is consumed only as part of "\r\n"; AtLineEnd made sure it is followed by "\n".
        if (Peek() == u'\r') ++at_;
        if (Peek() == u'\n') {
            ++at_;
            ++line_;
        }
    }

    QStringView text_;
    qsizetype at_ = 0;
    qsizetype line_ = 1;
};

}  // namespace

platform::Result<std::vector<CsvRecord>> ParseCsv(QStringView text) {
    return CsvReader(text).Records();
}

QString CsvOldPathProblem(const QString& oldPath) {
    // Leading "/", "." and ".." parts are refused; an empty part, from "a//b", a trailing "/" or
    // an empty path, is an invalid name. A null string means no problem, which is what callers
    // test with isNull.
    if (oldPath.startsWith(QLatin1Char('/')))
        return CsvListTexts::tr("path outside the directory refused");
    for (const QStringView part : QStringView(oldPath).split(QLatin1Char('/'))) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return CsvListTexts::tr("path outside the directory refused");
        if (part.isEmpty()) return CsvListTexts::tr("invalid name");
    }
    return {};
}

platform::Result<Changes> CsvRenames(const QByteArray& bytes) {
    // The three bytes of the UTF-8 byte-order mark are removed before decoding.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const platform::Result<std::vector<CsvRecord>> records =
        ParseCsv(platform::DecodeName(bom ? bytes.mid(3) : bytes));
    if (!records) return records.failure();
    for (const CsvRecord& record : *records) {
        // Every record is checked before any pair is built, so one line with the wrong field count
        // refuses the whole list.
        if (record.fields.size() != 2) {
            return platform::Failure::OfText(
                CsvListTexts::tr("line %1 holds %n field(s), not 2 (the old name, the new name)",
                                 nullptr, int(record.fields.size()))
                    .arg(record.line));
        }
    }
    struct Listed {
        RenamePair pair;
        QString reason;  // null: no known failure
        qsizetype depth;
    };
    std::vector<Listed> listed;
    listed.reserve(records->size());
    // An entry is renamed by the first line that names it: a second line for it would rename
    // whatever has taken its name by then.
    QHash<QString, qsizetype> renamedOn;
    for (const CsvRecord& record : *records) {
        const QString& oldPath = record.fields[0];
        const QString& newName = record.fields[1];
        QString reason = CsvOldPathProblem(oldPath);
        if (reason.isNull() && newName.contains(QLatin1Char('/')))
            reason =
                CsvListTexts::tr("a new name cannot hold \"/\": the entry stays in its directory");
        // A line that would not change the name yields nothing, not even an entry in renamedOn, so
        // a later line for the same path still counts as the first.
        if (reason.isNull() && newName == GetNamePart(oldPath)) continue;
        if (reason.isNull()) {
            const auto earlier = renamedOn.constFind(oldPath);
            // A repeated old path is still listed, as a failure naming the line that renames it
            // first.
            if (earlier != renamedOn.constEnd())
                reason = CsvListTexts::tr("renamed by line %1 already").arg(*earlier);
            else
                renamedOn.insert(oldPath, record.line);
        }
        // The depth is the number of "/" in the old path: "a/b/c" has depth 2 and sorts before
        // "a/b" with depth 1, while the stable sort keeps the file's order within one depth.
        listed.push_back({{oldPath, newName}, std::move(reason), oldPath.count(QLatin1Char('/'))});
    }
    // The entries below a directory are renamed before the directory, which takes them along.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return a.depth > b.depth; });
    Changes changes;
    changes.pairs.reserve(listed.size());
    for (Listed& one : listed) {
        // The failure's index is read before the pair is appended, so it is that pair's position
        // in changes.pairs.
        if (!one.reason.isNull())
            changes.failures.push_back({qsizetype(changes.pairs.size()), std::move(one.reason)});
        changes.pairs.push_back(std::move(one.pair));
    }
    return changes;
}
