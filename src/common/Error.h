#pragma once

#include <QString>

#include <stdexcept>

namespace tendrilo {

// A failure meant for the user: the window shows the text in a message box, the command line
// prints it to stderr and exits with code 2. The store, the command line and the calculators'
// checks all report this way, so one handler at each front end catches every one of them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tendrilo
