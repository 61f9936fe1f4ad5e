/*
 * Reads the update-check reply into an answer and turns that answer into message-box content.
 * ParseVersionReply takes the three bytes after the "ver" marker as the published version and
 * compares them numerically with the running version. MessageFor picks icon, buttons, title and
 * text for each answer and falls back to the failure message.
 */
#include "core/update/version_check.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

class UpdateCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

// Digits with at most one dot and at least one digit: "3.2", "10.", ".5"; not "x.y" or "3 2".
std::optional<double> DecimalNumber(const QString& text) {
    // Example: "3.3" has two digits and one dot and passes; "3..3" fails on the dot count, "x.y"
    // on its first character, and an empty text for having no digit.
    int digits = 0;
    int dots = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.')) {
            ++dots;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || dots > 1) return std::nullopt;
    return text.toDouble();
}

}  // namespace

UpdateCheck ParseVersionReply(const std::optional<QByteArray>& body,
                              const QString& runningVersion) {
    // Six bytes at least: three for "ver" and three for the version.
    if (!body || !body->startsWith("ver") || body->size() < 6) return {};
    const QString version = QString::fromLatin1(body->mid(3, 3));
    const auto published = DecimalNumber(version);
    const auto running = DecimalNumber(runningVersion);
    if (!published || !running) return {};
    // Compared as numbers, so any difference, older or newer, counts as Available.
    return {*published == *running ? UpdateAnswer::Latest : UpdateAnswer::Available, version};
}

UpdateMessage MessageFor(const UpdateCheck& check) {
    const QString title = u"Quorvel"_s;
    switch (check.answer) {
        case UpdateAnswer::Latest:
            return {MessageIcon::Information, false, title,
                    UpdateCheckTexts::tr("You have the latest version of Quorvel")};
        case UpdateAnswer::Available:
            return {
                MessageIcon::Question, true, UpdateCheckTexts::tr("New Quorvel"),
                UpdateCheckTexts::tr("Quorvel %1 is available.\nDo you want to download it now?")
                    .arg(check.version)};
        case UpdateAnswer::CheckFailed:
            break;
    }
    return {MessageIcon::Exclamation, false, title,
            UpdateCheckTexts::tr("Quorvel was unable to check for a new version.\n"
                                 "Please try again later.")};
}
