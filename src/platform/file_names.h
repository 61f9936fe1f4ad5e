// File names are bytes. Names travel through the program as QString, decoded from UTF-8 with every
// byte that is not part of valid UTF-8 kept as a lone surrogate U+DC80..U+DCFF, so that
// EncodeName(DecodeName(bytes)) == bytes for every name the file system can hold.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// Decodes file-system bytes without loss (see above).
QString DecodeName(const QByteArray& bytes);

/// Encodes a name decoded by DecodeName back to its exact bytes. A lone surrogate outside
/// U+DC80..U+DCFF cannot be stored; it is written as "?" and `ok` (when given) becomes false.
QByteArray EncodeName(const QString& name, bool* ok = nullptr);

/// Appends the bytes EncodeName gives for `name` to `out`, without a buffer of its own for the
/// common plain ASCII name. False when a character cannot be stored ("?" is appended for it).
bool AppendEncodedName(QByteArray& out, QStringView name);

}  // namespace platform
