#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace tendrilo::test {

// The widget of that objectName below `parent`; a missing one ends the test run, since every
// check after it would be meaningless.
template <typename T> T* namedChild(const QObject* parent, const QString& name) {
    T* widget = parent->findChild<T*>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Picks a kind as the user does: the box shows it and reports the choice.
inline void pick(QComboBox* box, const QString& kind) {
    const int index = box->findText(kind);
    QVERIFY2(index >= 0, qPrintable(kind));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The caption a user reads on a label, a button or a group box.
inline QString captionOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QStringLiteral("<no caption>");
}

inline QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace tendrilo::test
