/*
 * Checks how the language is chosen from environment variables and how kind names, dates and typed
 * kinds follow it. Choosing and using are tested apart: fromEnvironment compares the value
 * returned for an environment it builds itself, while switching and kindFromUserText call
 * useLanguage and then look at the texts. That setting outlasts a single call, so the tests share
 * it and cleanup resets it.
 */
#include "common/DateTimeText.h"
#include "common/Language.h"
#include "growth/KindNames.h"

#include <QLocale>
#include <QTest>

using namespace tendrilo;

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and returned early. Without it an English row would leave its language to whatever runs
    // next.
    void cleanup() { useLanguage(Language::Chinese); }

    void fromEnvironment_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<Language>("language");
        const auto en = Language::English;
        const auto zh = Language::Chinese;
        // Chinese is the fallback: it also answers for a language the program does not speak, such
        // as de_DE, and for the C and POSIX locales.
        QTest::newRow("nothing set") << QStringList() << zh;
        QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << en;
        QTest::newRow("LANG bare en") << QStringList{"LANG=en"} << en;
        QTest::newRow("LANG British, modifier") << QStringList{"LANG=en_GB.UTF-8@euro"} << en;
        QTest::newRow("LANG Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << zh;
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << zh;
        QTest::newRow("C") << QStringList{"LANG=C"} << zh;
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << zh;
        // LC_ALL decides here although LANG asks for English; an LC_ALL with an empty value, two
        // rows down, hands the choice on to LANG.
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX", "LANG=en_US.UTF-8"} << zh;
        QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=en_US.UTF-8", "LANG=zh_CN"} << en;
        QTest::newRow("empty LC_ALL is unset") << QStringList{"LC_ALL=", "LANG=en_US.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=zh_CN.UTF-8"} << en;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_ALL=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << zh;
        QTest::newRow("LANGUAGE first") << QStringList{"LANGUAGE=en", "LANG=zh_CN.UTF-8"} << en;
        QTest::newRow("LANGUAGE Chinese") << QStringList{"LANGUAGE=zh_CN", "LANG=en_US"} << zh;
        // fr is passed over, en_GB is taken, and zh after it is not reached.
        QTest::newRow("LANGUAGE skips what is not spoken")
            << QStringList{"LANGUAGE=fr:en_GB:zh", "LANG=de_DE.UTF-8"} << en;
        QTest::newRow("LANGUAGE of none spoken")
            << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << en;
        // LANGUAGE counts only once the locale variables name a real locale: under C, or with none
        // set as in the next row, even LANGUAGE=en gives Chinese.
        QTest::newRow("LANGUAGE ignored under C") << QStringList{"LANGUAGE=en", "LANG=C"} << zh;
        QTest::newRow("LANGUAGE ignored unset") << QStringList{"LANGUAGE=en"} << zh;
        QTest::newRow("not en but starts so") << QStringList{"LANG=eo.UTF-8"} << zh;
    }
    void fromEnvironment() {
        QFETCH(QStringList, variables);
        QFETCH(Language, language);
        QProcessEnvironment environment;
        // Splits at the first '=' only. "LC_ALL=" becomes a variable with an empty value, which is
        // not the same as leaving it out; the row for the empty LC_ALL depends on that.
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QCOMPARE(languageFromEnvironment(environment), language);
    }

    // The translation is built into the program: kind names and dates follow the language,
    // and the way back restores the Chinese of every text.
    void switching() {
        const QDateTime moment(QDate(2024, 3, 1), QTime(9, 15, 30));
        useLanguage(Language::English);
        QCOMPARE(currentLanguage(), Language::English);
        QCOMPARE(kindDisplayName(QStringLiteral("草莓")), QStringLiteral("Strawberry"));
        QCOMPARE(kindDisplayName(QStringLiteral("乌龟")), QStringLiteral("Turtle"));
        QCOMPARE(dateTimeText(moment) + ' ' + weekdayText(moment),
                 QStringLiteral("2024-03-01 09:15:30 Fri"));
        QCOMPARE(dateTimeText(QDateTime(QDate(2024, 3, 1), QTime(0, 0))),
                 QStringLiteral("2024-03-01"));

        useLanguage(Language::Chinese);
        QCOMPARE(currentLanguage(), Language::Chinese);
        QCOMPARE(kindDisplayName(QStringLiteral("草莓")), QStringLiteral("草莓"));
        QCOMPARE(dateTimeText(moment) + ' ' + weekdayText(moment),
                 QStringLiteral("2024/3/1 09:15:30 周五"));
    }

    void kindFromUserText_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const auto en = Language::English;
        const auto zh = Language::Chinese;
        QTest::newRow("Chinese in Chinese") << zh << "草莓"
                                            << "草莓";
        QTest::newRow("English in Chinese") << zh << "Strawberry" << QString();
        QTest::newRow("English in English") << en << "Strawberry"
                                            << "草莓";
        QTest::newRow("case ignored") << en << "dragon FRUIT"
                                      << "火龙果";
        QTest::newRow("Chinese in English") << en << "火龙果"
                                            << "火龙果";
        QTest::newRow("animal") << en << "cow"
                                << "牛";
        QTest::newRow("no such kind") << en << "Dinosaur" << QString();
        QTest::newRow("part of a name") << en << "Dragon" << QString();
    }
    void kindFromUserText() {
        QFETCH(Language, language);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        useLanguage(language);
        // The qualifier is needed: inside the class the bare name means this test method. No match
        // comes back as an empty optional, which value_or turns into the QString() of the rows
        // that expect no kind.
        QCOMPARE(tendrilo::kindFromUserText(typed).value_or(QString()), stored);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
