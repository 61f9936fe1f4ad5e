/*
 * Checks the update host for a newer version. The two URLs come from the registry key, falling
 * back to the build-time base URL. The version file is fetched with a blocking GET that ends on
 * completion, time-out or size limit, and the parsed reply decides the message box. Yes opens the
 * download URL in the browser.
 */
#include "app/update_check.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "app/registry.h"
#include "app/window_front_end.h"
#include "core/update/version_check.h"

using namespace Qt::Literals::StringLiterals;

// The update host is a build-time setting: a URL ending in "/" under which "quorvel.ver" and
// "quorvel.zip" lie.
#ifndef QUORVEL_UPDATE_BASE_URL
#define QUORVEL_UPDATE_BASE_URL ""
#endif

namespace {

// Only http and https URLs that have a host are accepted. An empty or otherwise invalid QUrl fails
// here.
bool IsWebUrl(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QUrl SettingOr(const cRegistry& reg, const QString& name, const QString& fallback) {
    const QString value = reg.GetValue(name);
    // An empty registry value counts as missing and gets the fallback.
    return QUrl(value.isEmpty() ? fallback : value);
}

}  // namespace

UpdateUrls UpdateUrlsFromSettings() {
    const QString base = QStringLiteral(QUORVEL_UPDATE_BASE_URL);
    const auto builtIn = [&base](const char* file) {
        // Without a build-time base the default is empty. It becomes an invalid QUrl, which
        // IsWebUrl rejects.
        return base.isEmpty() ? QString() : base + QLatin1String(file);
    };
    cRegistry reg;
    reg.CreateKey(HKEY_CURRENT_USER, "Software\\Quorvel"_L1);
    UpdateUrls urls{SettingOr(reg, "VersionURL"_L1, builtIn("quorvel.ver")),
                    SettingOr(reg, "DownloadURL"_L1, builtIn("quorvel.zip"))};
    reg.CloseKey();
    return urls;
}

std::optional<QByteArray> FetchVersionReply(const QUrl& url, std::chrono::milliseconds timeout) {
    if (!IsWebUrl(url)) return std::nullopt;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // The transfer time-out and the deadline timer below share the same value. The timer bounds
    // the wait even when data keeps trickling in.
    request.setTransferTimeout(int(timeout.count()));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReplyLimit);

    QByteArray body;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Each read takes only what still fits under kReplyLimit, so body never grows past the limit.
    // The loop ends early once the limit is reached.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(kReplyLimit - body.size());
        if (body.size() >= kReplyLimit) loop.quit();
    });
    deadline.start(timeout);
    // User input waits while the loop runs, so the window cannot start anything else during the
    // check.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Hitting the limit counts as success. The bytes already read are returned even though the
    // transfer is aborted.
    if (body.size() >= kReplyLimit) {
        // Enough has arrived; the rest is not wanted.
        reply->abort();
        return body;
    }
    // Still unfinished here means the deadline fired.
    if (!reply->isFinished()) {
        reply->abort();
        return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError) return std::nullopt;
    // This collects whatever arrived after the last readyRead, still capped at the limit.
    body += reply->read(kReplyLimit - body.size());
    return body;
}

void CheckForUpdate(QWidget* parent, std::chrono::milliseconds timeout) {
    const UpdateUrls urls = UpdateUrlsFromSettings();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QByteArray> reply = FetchVersionReply(urls.version, timeout);
    // The cursor is restored before the message box, so the box does not show the busy cursor.
    QGuiApplication::restoreOverrideCursor();

    // A failed fetch passes nullopt to ParseVersionReply, which still yields one of the messages.
    const UpdateMessage message = MessageFor(ParseVersionReply(reply));
    QMessageBox box(MessageBoxIcon(message.icon), message.title, message.text,
                    message.askToDownload ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    parent);
    // Plain text keeps any markup in the reply from being rendered in the box.
    box.setTextFormat(Qt::PlainText);
    // The download opens only on Yes, which exists only when askToDownload is set, and only for an
    // http or https URL.
    if (box.exec() == QMessageBox::Yes && IsWebUrl(urls.download))
        QDesktopServices::openUrl(urls.download);
}
