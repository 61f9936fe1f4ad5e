/*
 * Converts file names between bytes and QString without losing bytes that are not valid UTF-8.
 * DecodeName turns each such byte b into the single character kEscapeBase + b, and EncodeName
 * turns those characters back into b, so encoding a decoded name gives back its bytes. A name with
 * no stray byte is plain UTF-8 both ways. AppendEncodedName appends a name's bytes to a buffer
 * with a shortcut for ASCII.
 */
#include "platform/file_names.h"

namespace platform {
namespace {

// An ASCII byte is always a valid sequence, so only bytes 0x80 to 0xFF are escaped, giving 0xDC80
// to 0xDCFF: lone surrogates, which valid UTF-8 never decodes to because ValidSequenceLength
// refuses them.
constexpr char16_t kEscapeBase = 0xDC00;

// Length of the valid UTF-8 sequence at p (at most `left` bytes), 0 when it is not valid.
int ValidSequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    int len = 0;
    char32_t min = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = c & 0x07;
    } else {
        // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
        return 0;
    }
    // A sequence cut short by the end of the name is invalid, so its lead byte is escaped.
    if (left < len) return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Overlong forms are refused: C0 80 gives cp 0, below min 0x80, so C0 is escaped, and 80, then
    // read as a lead byte, is escaped as well.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

QString DecodeName(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n && p[i] < 0x80) ++i;
    // For ASCII, Latin-1 and UTF-8 decode alike, and Latin-1 decoding is cheaper.
    if (i == n) return QString::fromLatin1(bytes);  // plain ASCII: the common case

    QString out;
    out.reserve(n);
    qsizetype runStart = 0;
    i = 0;
    while (i < n) {
        const int len = ValidSequenceLength(p + i, n - i);
        // Valid sequences are not decoded one by one: they widen the run that starts at runStart,
        // decoded in one go when a bad byte or the end is reached.
        if (len > 0) {
            i += len;
            continue;
        }
        out += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        // For bytes 61 E9 62, E9 needs three bytes but only two are left, so "a" is flushed,
        // U+DCE9 appended, and "b" is decoded at the end.
        out += QChar(char16_t(kEscapeBase + p[i]));
        ++i;
        runStart = i;
    }
    out += QString::fromUtf8(bytes.constData() + runStart, n - runStart);
    return out;
}

QByteArray EncodeName(const QString& name, bool* ok) {
    if (ok) *ok = true;
    bool plain = true;
    for (const QChar c : name) {
        if (c.isSurrogate()) {
            plain = false;
            break;
        }
    }
    // Without any surrogate no escape is present, so plain UTF-8 is the exact byte form.
    if (plain) return name.toUtf8();

    QByteArray out;
    out.reserve(name.size() * 3);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A high surrogate followed by a low one is a real character and stays in the run for
        // toUtf8.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;  // a real character outside the basic plane
            continue;
        }
        if (!c.isSurrogate()) continue;
        out += QStringView(name).mid(runStart, i - runStart).toUtf8();
        const char16_t u = c.unicode();
        // Only escapes of bytes 0x80 to 0xFF go back to a byte: U+DCE9 gives 0xE9, while a lone
        // U+D800 or U+DC41 gives '?' and clears *ok.
        if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out += char(u - kEscapeBase);
        } else {
            out += '?';
            if (ok) *ok = false;
        }
        runStart = i + 1;
    }
    out += QStringView(name).mid(runStart).toUtf8();
    return out;
}

bool AppendEncodedName(QByteArray& out, QStringView name) {
    const qsizetype at = out.size();
    // Room is made for one byte per character, which holds for ASCII; the first character from
    // 0x80 up gives up that shortcut.
    out.resize(at + name.size());
    char* p = out.data() + at;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            // The bytes written so far are dropped and the whole name encoded again, so the result
            // is as EncodeName gives it and *ok's verdict is returned.
            out.truncate(at);
            bool ok = true;
            out += EncodeName(name.toString(), &ok);
            return ok;
        }
        *p++ = char(c.unicode());
    }
    return true;
}

}  // namespace platform
