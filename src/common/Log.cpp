#include "common/Log.h"

// Warnings only by default; QT_LOGGING_RULES="tendrilo.info=true" shows the alarm's timing and
// the statements that failed.
Q_LOGGING_CATEGORY(lcTendrilo, "tendrilo", QtWarningMsg)
