/*
 * Checks that Qt's own button and file dialog texts come out in Chinese once the translations are
 * installed, comparing them without mnemonics so that only the wording counts.
 */
#include "app/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tendrilo;

// Qt's own dialogs and buttons read Chinese beside the program's Chinese texts.
class TestQtTranslations : public QObject {
    Q_OBJECT

    // A text as the user reads it, without its keyboard mnemonic.
    static QString shown(QString text) {
        // Removes a bracketed mnemonic whole and otherwise just the ampersand: "保存(&S)" becomes
        // "保存", "&OK" becomes "OK".
        return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    }

private slots:
    void initTestCase() {
        // Nothing here sets the locale, so the run has to start under zh_CN; a failure in this
        // slot keeps the other tests from running.
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        QVERIFY(useQtTranslations());
    }

    void standardButtons_data() {
        QTest::addColumn<QDialogButtonBox::StandardButton>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("ok") << QDialogButtonBox::Ok << QStringLiteral("确定");
        QTest::newRow("cancel") << QDialogButtonBox::Cancel << QStringLiteral("取消");
        QTest::newRow("save") << QDialogButtonBox::Save << QStringLiteral("保存");
    }

    void standardButtons() {
        QFETCH(QDialogButtonBox::StandardButton, button);
        QFETCH(QString, text);
        QDialogButtonBox box(button);
        QCOMPARE(shown(box.button(button)->text()), text);
    }

    void fileDialog() {
        QFileDialog dialog;
        // A native dialog would have no QLabel children to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        // findChild gives null when no label has that object name, so both are checked before
        // their texts are read.
        QVERIFY(lookIn && fileName);
        QCOMPARE(shown(lookIn->text()), QStringLiteral("查找范围："));
        QCOMPARE(shown(fileName->text()), QStringLiteral("文件名称："));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
