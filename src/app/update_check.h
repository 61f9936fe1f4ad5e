// "&Check For Update": one GET of the version file with a time-out, waited for with the busy
// cursor while the window takes no input, then one of three messages; on Yes the download opens
// in the user's web browser. The two URLs are settings of the program ("VersionURL" and
// "DownloadURL" in its settings file) with built-in defaults fixed when the program is built.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <optional>

class QWidget;

inline constexpr std::chrono::milliseconds kUpdateTimeout{10000};
/// The most of a reply that is read; the version is in its first six bytes.
inline constexpr qsizetype kReplyLimit = 64 * 1024;

struct UpdateUrls {
    QUrl version;   // names "quorvel.ver"
    QUrl download;  // names "quorvel.zip"
};

/// The settings, or the built-in defaults for the ones that are missing or empty. The defaults
/// are empty when the program was built without an update host; the check then fails at once.
UpdateUrls UpdateUrlsFromSettings();

/// The body of an HTTP or HTTPS GET of `url`, at most kReplyLimit bytes, or nothing when the
/// transfer fails: no connection, an error status, a time-out, another scheme. Waits in a local
/// event loop that paints the window but takes no user input.
std::optional<QByteArray> FetchVersionReply(const QUrl& url,
                                            std::chrono::milliseconds timeout = kUpdateTimeout);

/// The whole check as the button runs it, with `parent` owning the message boxes.
void CheckForUpdate(QWidget* parent, std::chrono::milliseconds timeout = kUpdateTimeout);
