#pragma once

class QObject;

namespace tendrilo {

// SIGTERM (a logout, a shutdown, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal
// closed) end the program as "退出" does, through the event loop: windows close, the alarm's
// notification is withdrawn and the database closes, instead of the process simply vanishing.
// `owner` keeps the notifier that hears them; call once, before the event loop starts.
void quitOnTerminationSignals(QObject* owner);

} // namespace tendrilo
