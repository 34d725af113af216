/*
 * Checks each listed language, and English, in two ways. complete() walks the language's .ts XML
 * once and carries the latest context name, source text and numerus flag forward into each
 * translation element it meets. It gathers every fault into one list and fails once with all of
 * them. builtIn() loads the compiled file for the same language from the resource path. Both take
 * their rows from languageRows().
 */
#include "TestMain.h"
#include "Translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

// Every language's .ts file is complete and each translation keeps the
// placeholders of its English text; the compiled files are built in.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void complete_data();
    void complete();
    void builtIn_data();
    void builtIn();

private:
    TestHome m_home;
};

namespace {

// Collects the argument names of Qt placeholders: "%1 of %L2, %n" gives {1, 2, n}, so %L1 and %1
// count as the same argument.
QSet<QString> placeholders(const QString &text)
{
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

QString tsPath(const QString &language)
{
    return QStringLiteral(MOXTREL_TRANSLATIONS "/moxtrel_%1.ts").arg(language);
}

void languageRows()
{
    QTest::addColumn<QString>("language");
    // Each row is tagged with its own language code.
    for (const QString &language : Translations::languages())
        QTest::newRow(qPrintable(language)) << language;
    // English has a file for its plural forms alone.
    QTest::newRow("en") << QStringLiteral("en");
}

} // namespace

void TranslationsTest::complete_data()
{
    languageRows();
}

void TranslationsTest::complete()
{
    QFETCH(QString, language);
    QFile file(tsPath(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context, source;
    bool numerus = false;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            // The root element's language attribute must equal the row's language, or the test
            // stops here.
            QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), language);
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Set anew for each message, so a plural flag never leaks into the next message.
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            ++messages;
        } else if (name == u"source") {
            source = xml.readElementText();
        } else if (name == u"translation") {
            const QString where = context + QStringLiteral(": \"") + source + u'"';
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any non-empty type, such as unfinished, counts as a fault.
            if (!type.isEmpty())
                faults << where + QStringLiteral(" is ") + type;
            QStringList forms;
            if (numerus) {
                // A plural translation holds one child element per form; this reads each one and
                // stops at the translation's end tag.
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
            } else {
                forms << xml.readElementText();
            }
            for (const QString &form : std::as_const(forms)) {
                // Only placeholders the source has and the form lacks are faults: source "%1 of
                // %2" with form "%2" misses {1}, and extra ones in the form pass.
                const QSet<QString> missing = placeholders(source) - placeholders(form);
                if (form.isEmpty())
                    faults << where + QStringLiteral(" has an empty translation");
                else if (!missing.isEmpty())
                    faults << where + QStringLiteral(" lacks %") +
                                  QStringList(missing.values()).join(QStringLiteral(", %")) +
                                  QStringLiteral(" in \"") + form + u'"';
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // A file that parses but holds no message fails.
    QVERIFY(messages > 0);
}

void TranslationsTest::builtIn_data()
{
    languageRows();
}

void TranslationsTest::builtIn()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Looks for moxtrel_<language>.qm under the resource root, so it passes only for files
    // compiled into the binary.
    QVERIFY(translator.load(QLocale(language), QStringLiteral("moxtrel"), QStringLiteral("_"),
                            QStringLiteral(":/translations")));
    QCOMPARE(translator.language(), language);
    QVERIFY(!translator.isEmpty());
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
