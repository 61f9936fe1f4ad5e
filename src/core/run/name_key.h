// The keys the rename plan gives names: a 64-bit hash of a name's bytes (FNV-1a), continued from
// the key of its directory part, so that the names a directory listing gives as bytes and the
// names the pairs hold as text meet without decoding the listing. A plain ASCII name is hashed
// from its characters, every other name from the bytes EncodeName gives it: the two agree.
#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <cstdint>

#include "platform/file_names.h"

namespace name_key {

inline constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
inline constexpr std::uint64_t kFnvPrime = 1099511628211ull;

/// The key `h` continued by `bytes`.
inline std::uint64_t Feed(std::uint64_t h, QByteArrayView bytes) {
    for (const char c : bytes) h = (h ^ std::uint8_t(c)) * kFnvPrime;
    return h;
}

/// Spreads a key's bits over all 64 (MurmurHash3's finalizer step), so that any part of it can
/// pick a slot of a table.
inline std::uint64_t Mix(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    return k;
}

/// True when every character of `name` is plain ASCII (its bytes are its characters).
inline bool IsAscii(QStringView name) {
    for (const QChar c : name)
        if (c.unicode() >= 0x80) return false;
    return true;
}

struct HashedName {
    std::uint64_t hash = 0;
    qsizetype bytes = 0;   // the length of the name in bytes
    bool storable = true;  // false: a lone surrogate that no byte stands for
};

/// The key `h` continued by the bytes of `name`: Feed(h, EncodeName(name)).
inline HashedName HashName(std::uint64_t h, QStringView name) {
    if (IsAscii(name)) {
        for (const QChar c : name) h = (h ^ c.unicode()) * kFnvPrime;
        return {h, name.size(), true};
    }
    bool ok = true;
    const QByteArray bytes = platform::EncodeName(name.toString(), &ok);
    return {Feed(h, bytes), bytes.size(), ok};
}

}  // namespace name_key
