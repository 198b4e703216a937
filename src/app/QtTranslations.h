#pragma once

namespace tendrilo {

// Makes Qt's own texts (file dialogs, standard buttons) speak the program's language, from
// the translations installed with Qt. Returns whether they were found: without them those
// texts stay English and nothing else changes.
bool useQtTranslations();

} // namespace tendrilo
