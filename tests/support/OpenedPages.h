#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace tendrilo::test {

// Stands in for the browser: QDesktopServices::setUrlHandler(scheme, &pages, "open") records
// every page the program would open.
class OpenedPages : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace tendrilo::test
