// What the reply to the update check means. The version file starts with "ver" (exactly) and the
// published version in the next three characters ("3.3"); anything after them is ignored. Any
// published version other than the running one is offered, older or newer.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "core/run/message_icon.h"

enum class UpdateAnswer {
    CheckFailed,  // no reply, no "ver" marker, or no number after it
    Latest,       // the published version is the running one
    Available,    // another version is published
};

struct UpdateCheck {
    UpdateAnswer answer = UpdateAnswer::CheckFailed;
    QString version;  // the three characters after "ver", when Available or Latest
};

/// Reads a reply body; nothing (a failed transfer) counts as a failed check. Three characters
/// that are not a decimal number ("x.y") count as a failed check too: they cannot be compared.
UpdateCheck ParseVersionReply(const std::optional<QByteArray>& body,
                              const QString& runningVersion = QStringLiteral(QUORVEL_VERSION));

struct UpdateMessage {
    MessageIcon icon = MessageIcon::Information;
    bool askToDownload = false;  // Yes and No buttons; Yes opens the download
    QString title;
    QString text;
};

/// The message box the window shows for the answer.
UpdateMessage MessageFor(const UpdateCheck& check);
