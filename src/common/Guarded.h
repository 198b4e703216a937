#pragma once

#include "common/Dialogs.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace tendrilo {

// Runs one user action. Whatever it throws ends that action only: the text reaches the user
// in an error box and the program keeps running.
template <typename Action> void runGuarded(Dialogs& dialogs, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& failure) {
        dialogs.error(QString::fromUtf8(failure.what()));
    } catch (...) {
        dialogs.error(QCoreApplication::translate("Guarded", "未知错误"));
    }
}

} // namespace tendrilo
