/*
 * Copies the translation file to a temporary folder, lets lupdate merge the current source texts
 * into the copy, and parses the result, so the original stays as it is. everyTextIsTranslated()
 * drives this: readMessages() turns the XML into a list of Message, and placeholders() compares a
 * source text with its translation. Faults are gathered and reported together at the end. The
 * paths and lupdate options come from macros set by the build.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Every text of the sources has a finished English translation that keeps its placeholders.
// The texts are gathered from the sources as they are now, so a text added without its
// translation fails here, not only once somebody runs the lupdate target.
class TestTranslations : public QObject {
    Q_OBJECT

    struct Message {
        QString context;
        QString source;
        // The type attribute of the translation element: empty for a finished text, otherwise a
        // mark such as "unfinished".
        QString type;
        // One entry for a plain translation, several for a counted one, none when there is no
        // text.
        QStringList forms;
    };

    // A file that cannot be opened gives an empty list, which the caller's size check turns into a
    // failure.
    static QList<Message> readMessages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<Message> messages;
        QString context;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                // Appended at the start tag with the context read last, so that the child elements
                // that follow can fill in last().
                messages.append({context, {}, {}, {}});
            } else if (xml.name() == QLatin1String("source")) {
                messages.last().source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                // The attribute has to be read first, as readNext() below moves on from this
                // element.
                messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
                // A plain translation is its text; a counted one is its list of forms.
                if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace())
                    messages.last().forms.append(xml.text().toString());
            } else if (xml.name() == QLatin1String("numerusform")) {
                messages.last().forms.append(xml.readElementText());
            }
        }
        if (xml.hasError())
            qWarning() << path << xml.errorString();
        return messages;
    }

    // Returns a set, so order and repetition do not matter: "%1 of %2" agrees with "%2: %1". The
    // marker %n does not match and may be missing from a form.
    static QSet<QString> placeholders(const QString& text) {
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        QSet<QString> found;
        for (const QRegularExpressionMatch& match : marker.globalMatch(text))
            found.insert(match.captured());
        return found;
    }

private slots:
    void everyTextIsTranslated() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString gathered = dir.filePath(QStringLiteral("tendrilo_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(TENDRILO_TRANSLATION), gathered));
        QStringList arguments = QStringLiteral(TENDRILO_LUPDATE_OPTIONS).split(QLatin1Char(' '));
        arguments << QStringLiteral(TENDRILO_SOURCES) << QStringLiteral("-ts") << gathered;
        QProcess lupdate;
        lupdate.start(QStringLiteral(TENDRILO_LUPDATE), arguments);
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        QCOMPARE(lupdate.exitCode(), 0);

        const QList<Message> messages = readMessages(gathered);
        // Guards against an empty or nearly empty result, for which the loop below would find no
        // fault.
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const Message& message : messages) {
            const QString name = message.context + QStringLiteral(": ") + message.source;
            // Any type mark counts as untranslated, and so does one empty form among several
            // filled ones.
            if (!message.type.isEmpty() || message.forms.isEmpty() ||
                message.forms.contains(QString())) {
                faults << QStringLiteral("not translated: ") + name;
                continue;
            }
            for (const QString& form : message.forms) {
                if (placeholders(form) != placeholders(message.source))
                    faults << QStringLiteral("placeholders differ: ") + name + " -> " + form;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
