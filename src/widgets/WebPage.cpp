/*
 * Asks the desktop to open the address and, if it refuses, reports one message both by speech and
 * by return value.
 */
#include "widgets/WebPage.h"

#include "widgets/Accessibility.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace tendrilo {

QString openWebPage(QWidget* source, const QUrl& address) {
    if (QDesktopServices::openUrl(address))
        return {};
    const QString failure =
        QCoreApplication::translate("WebPage", "无法打开网页 %1：没有找到可以打开它的浏览器")
            .arg(address.toDisplayString());
    announce(source, failure);
    return failure;
}

} // namespace tendrilo
