// Catches the URLs the program asks the desktop to open: register it with
// QDesktopServices::setUrlHandler(scheme, &catcher, "open").
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace testing {

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace testing
