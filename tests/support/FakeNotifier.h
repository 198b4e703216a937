#pragma once

#include "alarm/AlarmNotifier.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace tendrilo::test {

// What the alarm showed: each message with its rows as they stand last, and the answer the
// test is to give to the one up.
struct Shown {
    QStringList texts;
    QList<QStringList> rows;
    AlarmNotifier::Answered answered;
};

// Shows nothing and keeps what it was asked to show.
class FakeNotifier final : public AlarmNotifier {
public:
    explicit FakeNotifier(Shown& shown)
        : m_shown(shown) {}
    void showAlarm(const QString& text, const QStringList& rows, Answered answered) override {
        m_shown.texts.append(text);
        m_shown.rows.append(rows);
        m_shown.answered = std::move(answered);
    }
    void updateRows(const QStringList& rows) override { m_shown.rows.last() = rows; }
    void answer(Answer answer) override {
        if (m_shown.answered)
            std::exchange(m_shown.answered, {})(answer);
    }

private:
    Shown& m_shown;
};

} // namespace tendrilo::test
