#pragma once

#include <QProcess>
#include <QString>

namespace tendrilo::test {

// Starts `xvfb`, a virtual X server of 1280 × 1024 on a display it picks itself, in `server`.
// Returns the display's name (":N"), empty when the server did not start.
inline QString startVirtualX(QProcess& server, const QString& xvfb) {
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(10000))
            return {};
    }
    return QStringLiteral(":") + QString::fromLatin1(server.readLine().trimmed());
}

} // namespace tendrilo::test
