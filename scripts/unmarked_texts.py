#!/usr/bin/env python3
"""Lists the string literals in C++ sources that read like text for a user but do not go through
Qt's translation system.

A literal counts as text for a user when it holds a word and either a space, a capital followed
by a small letter ("Close", "&Apply"), or a closing "...". It is marked when it stands inside
tr(), Tr(), translate(), QT_TR_NOOP() or QT_TRANSLATE_NOOP(); it is known not to be shown when
it stands inside QStringLiteral(), QLatin1String(), a debug message or setObjectName(), carries
the _L1 or _s suffix, or its line ends with the comment "// notr".

Usage: unmarked_texts.py FILE_OR_DIR...   (exit status 1 when something is listed)
"""
import os
import re
import sys

MARKED = {"tr", "Tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP",
          "QT_TRANSLATE_N_NOOP"}
NOT_SHOWN = {"QByteArrayLiteral",
             "qWarning", "qDebug", "qInfo", "qCritical", "qFatal", "Q_ASSERT", "Q_ASSERT_X",
             "setObjectName", "setProperty", "property", "qgetenv", "qEnvironmentVariable",
             "qEnvironmentVariableIsSet", "getenv", "setenv", "static_assert", "Q_INIT_RESOURCE",
             "SIGNAL", "SLOT", "findChild", "findChildren", "inherits", "Q_PROPERTY"}
WORD = re.compile(r"[A-Za-z]{2}")
SHOWN_LIKE = re.compile(r"\s|^&?[A-Z][a-z]|\.\.\.$")


def literals(text):
    """(start, end, body) of each string literal outside comments and character literals."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            if i > 0 and text[i - 1] == "R":
                delim = text[i + 1:text.find("(", i)]
                end = text.find(")" + delim + '"', i)
                yield i, end + len(delim) + 2, text[i + len(delim) + 2:end]
                i = end + len(delim) + 2
                continue
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            yield i, j + 1, text[i + 1:j]
            i = j + 1
        elif text.startswith("#include", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        else:
            i += 1


def enclosing_call(text, pos):
    """The name before the innermost parenthesis or brace left open before pos."""
    depth = 0
    i = pos - 1
    while i >= 0:
        c = text[i]
        if c in ")]}":
            depth += 1
        elif c in "([{":
            if depth == 0:
                if c != "(":
                    return ""
                m = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*(<[^<>()]*>)?\s*$", text[:i])
                return m.group(1) if m else ""
            depth -= 1
        elif c == ";" and depth == 0:
            return ""
        elif c == '"':
            # skips a literal met on the way back
            i -= 1
            while i >= 0 and not (text[i] == '"' and text[i - 1] != "\\"):
                i -= 1
        i -= 1
    return ""


def check(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    lines = text.split("\n")
    found = []
    for start, end, body in literals(text):
        if not WORD.search(body) or not SHOWN_LIKE.search(body):
            continue
        if text.startswith("_L1", end) or text.startswith("_s", end):
            continue
        line_no = text.count("\n", 0, start) + 1
        if lines[line_no - 1].rstrip().endswith("// notr"):
            continue
        call = enclosing_call(text, start)
        if call in MARKED or call in NOT_SHOWN:
            continue
        found.append(f"{path}:{line_no}: \"{body[:70]}\"")
    return found


def main(args):
    found = []
    for arg in args:
        paths = [arg] if os.path.isfile(arg) else sorted(
            os.path.join(d, f) for d, _, fs in os.walk(arg) for f in fs
            if f.endswith((".cpp", ".h")))
        for path in paths:
            found += check(path)
    for item in found:
        print(item)
    if found:
        print(f"{len(found)} text(s) not marked for translation: wrap them in tr() (Tr() in the "
              "command line, QCoreApplication::translate() elsewhere), or end the line with "
              "\"// notr\" when the text is not shown to a user.", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
