// A list of renames from a CSV file (RFC 4180): a line per rename, its two fields the old name
// (a path relative to the working directory) and the new name (a name only: the entry stays in
// its directory). There is no header line. A list whose lines do not all hold two fields is
// refused whole, naming the line, so that nothing is renamed by half a list; a pair whose old
// name leaves the working directory, or whose new name is a path, fails on its own, with why.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "core/run/batch_run.h"
#include "platform/failure.h"

struct CsvRecord {
    qsizetype line = 0;  // the line it starts on, from 1
    QStringList fields;
};

/// The records of `text`: fields separated by ",", records ended by CRLF or LF. A field that
/// starts with a double quote runs to the next lone quote and may hold commas, line breaks and
/// "" for a quote. A line break at the very end ends the last record; empty lines after the last
/// record are no records. Fails, naming the line, on a quote inside a field that does not start
/// with one, text after a closing quote, or a quote that is never closed.
platform::Result<std::vector<CsvRecord>> ParseCsv(QStringView text);

/// Why `oldPath`, as a list gives it, cannot name an entry below the working directory (an
/// absolute path or a "." or ".." part: "path outside the directory refused", as the lister
/// words it; an empty part: "invalid name"), or a null text when it can.
QString CsvOldPathProblem(const QString& oldPath);

/// The renames of a CSV list given as the bytes of its file: UTF-8 (a byte-order mark at the
/// start is dropped; bytes that are not UTF-8 stay the name's own bytes), parsed by ParseCsv.
/// A pair per record, except those whose new name is the old path's name already: deeper paths
/// first (an entry below a directory is renamed before the directory), else in list order.
/// Fails, naming the line, when a record does not hold two fields. A pair whose old path has a
/// CsvOldPathProblem, whose new name holds "/", or whose old path an earlier pair renames
/// already is a failing pair with that reason; the renames never reach outside the working
/// directory.
platform::Result<Changes> CsvRenames(const QByteArray& bytes);
