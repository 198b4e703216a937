#pragma once

#include "cli/Commands.h"
#include "growth/StealTime.h"

namespace tendrilo::cli {

// Reads the steal command's kind and options (everything but --add, which the caller takes
// first): --season and --stage default to 1, an absent --tag stands for "自己".
StealInput stealInputFromArguments(Context& context);

// The calculation's result; Error with the tab's message when a check fails.
StealResult requireStealResult(const StealInput& input);

} // namespace tendrilo::cli
