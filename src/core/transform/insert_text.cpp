/*
 * Puts text before a name or between its base name and extension, and wraps that as a
 * transformation of each target's name part.
 */
#include "core/transform/insert_text.h"

#include "core/names/name_parts.h"

QString InsertIntoName(const QString& name, const QString& text, InsertAt where) {
    const QString base = StripExtension(name);
    const QString extension = GetExtension(name);
    return where == InsertAt::Begin ? text + base + extension : base + text + extension;
}

NameTransform InsertTransform(const QString& text, InsertAt where) {
    return [text, where](const QString& target) {
        return std::optional<QString>(InsertIntoName(GetNamePart(target), text, where));
    };
}
