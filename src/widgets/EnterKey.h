#pragma once

class QAbstractButton;
class QWidget;

namespace tendrilo {

// Makes `button` the page's default action: Enter or Return that no control on `page` takes
// for itself clicks it, as the default button of a dialog would. Controls that use the key
// keep it: an open drop-down list, a completer's list, a push button that has the focus.
void clickOnEnter(QWidget* page, QAbstractButton* button);

} // namespace tendrilo
