#include "common/Log.h"

Q_LOGGING_CATEGORY(lcTendrilo, "tendrilo")
