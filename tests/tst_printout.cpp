// The month report: its layout and paging on a recording printer, and the
// real printer device writing it to a PDF file.
#include "Module1.h"
#include "MonthReport.h"
#include "QtDialogPlatform.h"
#include "QtPrinterDevice.h"
#include "RecordingPrinter.h"
#include "ScheduleFile.h"
#include "StoreOf.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <QBuffer>
#include <QComboBox>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// "page x,y size[B][U] text": everything the report decides about a line.
QStringList describe(const RecordingPrinter &printer)
{
    // The fields are joined in a fixed order. An empty text leaves a trailing space that trimmed
    // removes, so a blank 14-point bold line reads "1 400,784 14B". Whole x and y values print
    // without decimals.
    QStringList lines;
    for (const PrintedLine &l : printer.lines)
        lines << QStringLiteral("%1 %2,%3 %4%5%6 %7")
                     .arg(l.page)
                     .arg(l.x)
                     .arg(l.y)
                     .arg(l.fontSize)
                     .arg(l.bold ? QStringLiteral("B") : QString())
                     .arg(l.underline ? QStringLiteral("U") : QString())
                     .arg(l.text)
                     .trimmed();
    return lines;
}

// All the given appointments go in through a single addMany edit.
void fill(Module1 &m, const QStringList &appointments)
{
    m.edits().addMany(storeOf(appointments));
}

QString run(const QString &program, const QStringList &arguments)
{
    // Waits up to a minute. A timeout, a program that fails to start or a nonzero exit all return
    // an empty string, so the callers' checks on the output fail.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints the month on a real PDF printer, Letter with half-inch margins.
void printLetterPdf(const Module1 &m, const QString &pdf)
{
    // Margins of 36 points are half an inch. QCOMPARE inside this helper returns only from the
    // helper, so callers test QTest::currentTestFailed afterwards.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(36, 36, 36, 36)));
    QtPrinterDevice device(&printer);
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, device)
                 .printMonth(),
             QString());
}

// True when each text occurs in order, each after the one before.
bool inOrder(const QString &text, const QStringList &parts, QString &missing)
{
    // Each search starts just past the previous match, so a part listed twice needs two separate
    // occurrences. On the first part not found, missing names it for the failure message; an empty
    // list gives true.
    qsizetype from = 0;
    for (const QString &part : parts) {
        from = text.indexOf(part, from);
        if (from < 0) {
            missing = part;
            return false;
        }
        from += part.size();
    }
    return true;
}

} // namespace

// The first group of slots drives MonthReport on a RecordingPrinter, the second on a
// QtPrinterDevice over a real QPrinter writing PDF, and the third goes through the main window's
// commands.
class PrintoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportLayout_data();
    void reportLayout();
    void footerTestBeforeBlock_data();
    void footerTestBeforeBlock();
    void monthEndsOnItsLastDay_data();
    void monthEndsOnItsLastDay();
    void printingChangesNothing();
    void printerFaultIsReturned();

    void pageIsPrintableAreaInTwips_data();
    void pageIsPrintableAreaInTwips();
    void textIsMeasuredOnPrinter_data();
    void textIsMeasuredOnPrinter();
    void monthPrintsToPdf();
    void manyAppointmentsPageOnPaper();
    void printerFaultIsExplained_data();
    void printerFaultIsExplained();
    void laterPrintoutUsesChangedSettings();
    void printSetupChoicesReachTheNextPrintout_data();
    void printSetupChoicesReachTheNextPrintout();

    void printCommandsThroughWindow_data();
    void printCommandsThroughWindow();
    void printSetupLandscapeHoldsThroughWindow();
};

// The recording printer measures 24 twips of line per point of size: 384 for
// the heading, 336 for date lines and footers, 288 for blocks; the footer on a
// page of height H starts at H - 336 and "Page N" is centred at 5256 on the
// default 11520-twip width.
void PrintoutTest::reportLayout_data()
{
    // Each row gives the schedule name, the recording printer's page size in twips, the
    // appointments and the expected describe() lines; the month is always July 2003.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QStringList>("appointments");
    QTest::addColumn<QStringList>("expected");

    // The only appointment is in August, so July prints just the report heading and the footer at
    // 15120 - 336 = 14784.
    QTest::newRow("empty month: heading and page 1 footer")
        << "Dr. Ruiz" << QSizeF(11520, 15120) << QStringList{"08/03/2003 09:00|Other month|"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003", "1 5256,14784 14 Page 1"};

    // The heading text is the name followed by " for ", so an empty name leaves a leading space,
    // and describe shows two spaces after 16BU.
    QTest::newRow("empty name: heading begins with for")
        << "" << QSizeF(11520, 15120) << QStringList{}
        << QStringList{"1 400,400 16BU  for July 2003", "1 5256,14784 14 Page 1"};

    // Appointments from another year or month and the unreadable time are dropped. 8:05 in the
    // short form sorts before 9:30, the two 9:30 appointments keep their input order, and an empty
    // note prints no note line. The y values run 400, 784, 1120, 1456, 1744: 384 after the
    // heading, 336 after each 14-point line and 288 after each 12-point line.
    QTest::newRow("days and times in order, two- and three-line blocks, only this month")
        << "Dr. Ruiz" << QSizeF(11520, 15120)
        << QStringList{"07/15/2003 14:00|Jones, Mary|Paid", "07/03/2003 09:15|Ann|",
                       "07/15/2003 09:30|New Client|",      "07/15/2003 09:30|Second|Same time",
                       "07/15/2004 09:30|Other year|",      "08/15/2003 09:30|Other month|",
                       "7/15/2003 8:05|Short form|",        "not a time|Broken|"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003",
                       "1 400,784 14B",
                       "1 400,1120 14B Thursday, July 3, 2003",
                       "1 400,1456 12",
                       "1 400,1744 12U 9:15 AM",
                       "1 400,2032 12 Client Name: Ann",
                       "1 400,2320 12",
                       "1 400,2608 14B",
                       "1 400,2944 14B Tuesday, July 15, 2003",
                       "1 400,3280 12",
                       "1 400,3568 12U 8:05 AM",
                       "1 400,3856 12 Client Name: Short form",
                       "1 400,4144 12",
                       "1 400,4432 12U 9:30 AM",
                       "1 400,4720 12 Client Name: New Client",
                       "1 400,5008 12",
                       "1 400,5296 12U 9:30 AM",
                       "1 400,5584 12 Client Name: Second",
                       "1 400,5872 12 Note: Same time",
                       "1 400,6160 12",
                       "1 400,6448 12U 2:00 PM",
                       "1 400,6736 12 Client Name: Jones, Mary",
                       "1 400,7024 12 Note: Paid",
                       "1 400,7312 12",
                       "1 5256,14784 14 Page 1"};

    // The second block's estimate (2896 + 6 * 288) passes the footer top
    // 3664: page 2 begins inside July 1 and says so.
    QTest::newRow("footer test closes page 1, the next repeats the day's heading")
        << "Dr. Ruiz" << QSizeF(11520, 4000)
        << QStringList{"07/01/2003 09:00|Ann|Paid", "07/01/2003 10:00|Bob|Cash"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003",
                       "1 400,784 14B",
                       "1 400,1120 14B Tuesday, July 1, 2003",
                       "1 400,1456 12",
                       "1 400,1744 12U 9:00 AM",
                       "1 400,2032 12 Client Name: Ann",
                       "1 400,2320 12 Note: Paid",
                       "1 400,2608 12",
                       "1 5256,3664 14 Page 1",
                       "2 400,0 14B Tuesday, July 1, 2003 (continued)",
                       "2 400,336 12",
                       "2 400,624 12U 10:00 AM",
                       "2 400,912 12 Client Name: Bob",
                       "2 400,1200 12 Note: Cash",
                       "2 400,1488 12",
                       "2 5256,3664 14 Page 2"};

    // The first block ends its estimate at 2896, short of the footer top 2914.
    // The second day's blank line, heading, blank line and estimate would end
    // at 4720: the page ends before them, and the heading opens page 2.
    QTest::newRow("heading goes to the next page with its first appointment")
        << "Dr. Ruiz" << QSizeF(11520, 3250)
        << QStringList{"07/01/2003 09:00|Ann|", "07/02/2003 10:00|Bob|"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003",
                       "1 400,784 14B",
                       "1 400,1120 14B Tuesday, July 1, 2003",
                       "1 400,1456 12",
                       "1 400,1744 12U 9:00 AM",
                       "1 400,2032 12 Client Name: Ann",
                       "1 400,2320 12",
                       "1 5256,2914 14 Page 1",
                       "2 400,0 14B Wednesday, July 2, 2003",
                       "2 400,336 12",
                       "2 400,624 12U 10:00 AM",
                       "2 400,912 12 Client Name: Bob",
                       "2 400,1200 12",
                       "2 5256,2914 14 Page 2"};

    // A page 5200 twips wide holds 30 characters of 144 twips within the
    // margins: 17 after "Client Name: ", 24 after "Note: ".
    QTest::newRow("client name and note wrap under their labels")
        << "Dr. Ruiz" << QSizeF(5200, 15120)
        << QStringList{"07/01/2003 09:00|Maria Konstantinopoulou Papadakis|Bring the referral "
                       "letter and the scan from 2002"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003",
                       "1 400,784 14B",
                       "1 400,1120 14B Tuesday, July 1, 2003",
                       "1 400,1456 12",
                       "1 400,1744 12U 9:00 AM",
                       "1 400,2032 12 Client Name: Maria",
                       "1 2272,2320 12 Konstantinopoulou",
                       "1 2272,2608 12 Papadakis",
                       "1 400,2896 12 Note: Bring the referral",
                       "1 1264,3184 12 letter and the scan from",
                       "1 1264,3472 12 2002",
                       "1 400,3760 12",
                       "1 2096,14784 14 Page 1"};
    // Continuation lines start under the text after the label: 400 plus 13 characters of 144 twips
    // is 2272. A word that does not fit beside the label moves to its own line, and one longer
    // than the 17 characters that fit there is cut into pieces of 17. "Page 1", six 14-point
    // characters of 168 twips (1008), is centred at (5200 - 1008) / 2 = 2096.
    QTest::newRow("a word longer than the line is cut")
        << "Dr. Ruiz" << QSizeF(5200, 15120)
        << QStringList{"07/01/2003 09:00|Wolfeschlegelsteinhausenbergerdorff|"}
        << QStringList{"1 400,400 16BU Dr. Ruiz for July 2003",
                       "1 400,784 14B",
                       "1 400,1120 14B Tuesday, July 1, 2003",
                       "1 400,1456 12",
                       "1 400,1744 12U 9:00 AM",
                       "1 400,2032 12 Client Name:",
                       "1 2272,2320 12 Wolfeschlegelstei",
                       "1 2272,2608 12 nhausenbergerdorf",
                       "1 2272,2896 12 f",
                       "1 400,3184 12",
                       "1 2096,14784 14 Page 1"};
}

void PrintoutTest::reportLayout()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, page);
    QFETCH(QStringList, appointments);
    QFETCH(QStringList, expected);

    // A fresh Module1 is renamed and set to July 2003 before the row's appointments go in.
    Module1 m;
    m.edits().rename(name);
    m.lngCurMonth = 7;
    m.lngCurYear = 2003;
    fill(m, appointments);
    RecordingPrinter printer(page.width(), page.height());
    // Left over from an earlier printout; the report sets its own font.
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontBold(true);

    // printMonth returns an empty string when the printout succeeds and the printer's fault text
    // when it does not, as printerFaultIsReturned shows.
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
                 .printMonth(),
             QString());
    QCOMPARE(describe(printer), expected);
    // Every line comes out in Courier whatever font was set before, and the missing B on the block
    // lines shows that the earlier bold setting is also reset.
    for (const PrintedLine &line : std::as_const(printer.lines))
        QCOMPARE(line.fontName, QStringLiteral("Courier"));
    // One printout is one document, titled "Moxtrel - " followed by the schedule name; for the
    // empty-name row the title is just "Moxtrel - ".
    QCOMPARE(printer.documentsEnded, 1);
    QCOMPARE(printer.docName, QStringLiteral("Moxtrel - ") + name);
}

// Worked out: 13632 + 2 x 576 and 13056 + 3 x 576 both equal 14784. An estimate that merely
// reaches the footer top therefore starts a new page, while the rows one twip higher keep the
// block on page 1.
void PrintoutTest::footerTestBeforeBlock_data()
{
    QTest::addColumn<QString>("noteLine");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("footer");

    // Footer top 14784; the estimate adds 576 per line, the note line only when there is one.
    QTest::newRow("two-line block reaching the footer") << "" << 13632.0 << true;
    QTest::newRow("two-line block a twip short of it") << "" << 13631.0 << false;
    QTest::newRow("three-line block reaching the footer") << "Note: Paid" << 13056.0 << true;
    QTest::newRow("three-line block a twip short of it") << "Note: Paid" << 13055.0 << false;
    QTest::newRow("position already below the footer top") << "" << 14900.0 << true;
}

// PrintAppointment is called on its own on a default recording printer, so a page break prints
// only the footer and then the block from y 0 on page 2, with no day heading before it.
void PrintoutTest::footerTestBeforeBlock()
{
    QFETCH(QString, noteLine);
    QFETCH(double, y);
    QFETCH(bool, footer);

    Module1 m;
    RecordingPrinter printer;
    printer.setFontSize(12);
    printer.setCurrentY(y);
    MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
        .PrintAppointment(QStringLiteral("9:15 AM"), QStringLiteral("Client Name: Ann"), noteLine);

    QStringList expected;
    if (footer)
        expected << "1 5256,14784 14 Page 1"
                 << "2 400,0 12U 9:15 AM"
                 << "2 400,288 12 Client Name: Ann";
    else
        expected << QStringLiteral("1 400,%1 12U 9:15 AM").arg(y)
                 << QStringLiteral("1 400,%1 12 Client Name: Ann").arg(y + 288);
    if (!noteLine.isEmpty())
        expected << QStringLiteral("%1 400,%2 12 Note: Paid")
                        .arg(footer ? 2 : 1)
                        .arg(footer ? 576 : y + 576);
    QCOMPARE(describe(printer), expected);
}

// 2000 and 2004 are leap years and 2003 is not, so the last day printed is the 29th, the 29th and
// the 28th; the December row checks the 31st.
void PrintoutTest::monthEndsOnItsLastDay_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dateLine");

    QTest::newRow("february 2000 prints the 29th") << 2000 << 2 << "02/29/2000 09:00"
                                                   << "Tuesday, February 29, 2000";
    QTest::newRow("february 2004 prints the 29th") << 2004 << 2 << "02/29/2004 09:00"
                                                   << "Sunday, February 29, 2004";
    QTest::newRow("february 2003 prints the 28th") << 2003 << 2 << "02/28/2003 09:00"
                                                   << "Friday, February 28, 2003";
    QTest::newRow("december prints the 31st") << 2003 << 12 << "12/31/2003 16:45"
                                              << "Wednesday, December 31, 2003";
}

void PrintoutTest::monthEndsOnItsLastDay()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, time);
    QFETCH(QString, dateLine);

    Module1 m;
    m.lngCurMonth = month;
    m.lngCurYear = year;
    m.edits().add({QStringLiteral("Ann"), QString(), time});
    RecordingPrinter printer;
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
                 .printMonth(),
             QString());

    // Date headings are told apart from the blank 14-point bold spacer lines by having text;
    // exactly one must appear, and it must be the month's last day.
    QStringList dateLines;
    for (const PrintedLine &line : std::as_const(printer.lines)) {
        if (line.fontSize == 14 && line.bold && !line.text.isEmpty())
            dateLines << line.text;
    }
    QCOMPARE(dateLines, QStringList{dateLine});
}

void PrintoutTest::printingChangesNothing()
{
    Module1 m;
    m.edits().rename(QStringLiteral("Dr. Ruiz"));
    m.lngCurMonth = 2;
    m.lngCurYear = 2100;
    // The data includes an unreadable time, so the check also covers the report skipping it
    // without touching the schedule.
    fill(m, {"02/28/2100 09:00|Ann|Paid", "02/01/2100 10:00|Bob|", "bad|Carl|x"});
    // Both values of the modified flag are tried. The schedule bytes written before and after
    // printing must match, and the flag, month and year must be as they were.
    for (bool modified : {false, true}) {
        m.blnModified = modified;
        QBuffer before, after;
        before.open(QIODevice::WriteOnly);
        after.open(QIODevice::WriteOnly);
        QCOMPARE(ScheduleFile::write(before, m.strScheduleName, m.appointments), QString());
        RecordingPrinter printer;
        QCOMPARE(
            MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
                .printMonth(),
            QString());
        QCOMPARE(ScheduleFile::write(after, m.strScheduleName, m.appointments), QString());
        QCOMPARE(after.data(), before.data());
        QCOMPARE(m.blnModified, modified);
        QCOMPARE(m.lngCurMonth, 2);
        QCOMPARE(m.lngCurYear, 2100);
    }
}

void PrintoutTest::printerFaultIsReturned()
{
    Module1 m;
    RecordingPrinter printer;
    // The printer's fault message must come back from printMonth word for word.
    printer.failWith(
        QStringLiteral("Cannot print to \"/x/report.pdf\": No such file or directory."));
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, printer)
                 .printMonth(),
             QStringLiteral("Cannot print to \"/x/report.pdf\": No such file or directory."));
}

void PrintoutTest::pageIsPrintableAreaInTwips_data()
{
    // The orientation travels as an int and is cast back to QPageLayout::Orientation. At 1440
    // twips an inch, the 7.5 by 10 inch printable area is 10800 by 14400, with the sides swapped
    // in landscape.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    // Letter, 8.5 by 11 inches, less half an inch all round.
    QTest::newRow("letter portrait") << int(QPageLayout::Portrait) << 10800.0 << 14400.0;
    QTest::newRow("letter landscape") << int(QPageLayout::Landscape) << 14400.0 << 10800.0;
}

void PrintoutTest::pageIsPrintableAreaInTwips()
{
    QFETCH(int, orientation);
    QFETCH(double, width);
    QFETCH(double, height);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter),
                                      QPageLayout::Orientation(orientation),
                                      QMarginsF(36, 36, 36, 36)));
    QtPrinterDevice device(&printer);
    QCOMPARE(device.scaleWidth(), width);
    QCOMPARE(device.scaleHeight(), height);
}

void PrintoutTest::textIsMeasuredOnPrinter_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

// A 12-point monospace line is about 12 points high and each character 0.6 em
// (144 twips) wide, whatever the printer's resolution or the screen's.
void PrintoutTest::textIsMeasuredOnPrinter()
{
    QFETCH(int, dpi);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Each row sets a different printer resolution; the measurements, in twips, must come out the
    // same at every one.
    printer.setResolution(dpi);
    QtPrinterDevice device(&printer);
    device.setFontName(QStringLiteral("Courier"));
    device.setFontSize(12);
    // The 16 characters of "Client Name: Ann" at 144 twips each make 2304. The width must fall
    // within 10% of that, and the height must lie above 240, which is 12 points at 20 twips a
    // point, and below 340.
    const double width = device.textWidth(QStringLiteral("Client Name: Ann"));
    const double height = device.textHeight(QStringLiteral("Client Name: Ann"));
    QVERIFY2(width > 16 * 144 * 0.9 && width < 16 * 144 * 1.1, qPrintable(QString::number(width)));
    QVERIFY2(height > 240 && height < 340, qPrintable(QString::number(height)));
}

void PrintoutTest::monthPrintsToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    Schedule schedule;
    QCOMPARE(ScheduleFile::read(QStringLiteral(MOXTREL_TEST_DATA "/month_report.mxt"), schedule),
             QString());
    Module1 m;
    m.edits().replace(schedule.name, schedule.appointments);
    m.lngCurMonth = 7;
    m.lngCurYear = 2003;

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    printLetterPdf(m, pdf);
    // printLetterPdf's own QCOMPARE only leaves the helper, so a failed printout stops the test
    // here.
    if (QTest::currentTestFailed())
        return;

    // pdftotext -layout writes the text to standard output ("-") with form feeds between pages.
    // SkipEmptyParts drops any empty piece after the last form feed, and the data must fill
    // exactly two pages.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"});
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QString missing;
    // Page 1 must hold these texts in this order, ending with its footer; the repeated 11:15 AM
    // needs two separate occurrences.
    QVERIFY2(
        inOrder(pages[0],
                {"Dr. Ada Brennan for July 2003", "Tuesday, July 1, 2003", "9:15 AM",
                 "Client Name: Hannah Okafor", "Note: First visit, bring referral letter",
                 "10:00 AM", "Client Name: Priya Raman", "1:30 PM", "Client Name: Marcus Lindqvist",
                 "Thursday, July 3, 2003", "Tuesday, July 8, 2003", "11:15 AM",
                 "Client Name: Ingrid Solberg", "11:15 AM", "Client Name: Daniel Mercer", "Page 1"},
                missing),
        qPrintable(missing));
    QVERIFY2(inOrder(pages[1],
                     {"9:15 AM", "Client Name: Olusegun Adebayo", "Thursday, July 31, 2003",
                      "8:30 AM", "Client Name: Martha Klein", "Note: Card payment", "4:30 PM",
                      "Client Name: Victor Ionescu", "Page 2"},
                     missing),
             qPrintable(missing));
    // The text "Must not print" must appear on neither page.
    QVERIFY(!text.contains(QStringLiteral("Must not print")));
    // An empty note prints no note line.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("Note: *\n"))));

    // A 60 dpi PNG of each page is written under the build folder's screenshots directory.
    // pdftoppm's result is not checked, so the test passes even when pdftoppm is absent.
    const QString png = QStringLiteral(MOXTREL_BUILD_DIR "/screenshots/month_report");
    QDir().mkpath(QFileInfo(png).path());
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf, png});
}

// 37 appointments, six a day, on Letter paper: pages break inside days and
// near headings, and a long note and a long name wrap.
void PrintoutTest::manyAppointmentsPageOnPaper()
{
    for (const char *tool : {"pdftotext", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }
    const QString longNote = QStringLiteral(
        "Referred by the clinic on Elm Street after the second opinion; bring the x-ray "
        "films, the letter from the insurer, last year's invoices and the signed consent "
        "form, and ask at the front desk for the parking permit before the session starts");
    const QString longName = QStringLiteral("Maria Konstantinopoulou-Papadakis von Hohenberg "
                                            "und Wolfeschlegelsteinhausenbergerdorff");
    Module1 m;
    m.edits().rename(QStringLiteral("Dr. Ada Brennan"));
    m.lngCurMonth = 7;
    m.lngCurYear = 2003;
    AppointmentStore store;
    // Appointment i falls on July 1 + i / 6 at 8 + i % 6 o'clock, both padded to two digits: i =
    // 13 gives "07/03/2003 09:00", and i = 36 is the only one on July 7. Notes are empty for
    // multiples of 3; i = 8 gets the long note instead of "Note 8", and i = 9 gets the long name.
    for (int i = 0; i < 37; ++i) {
        const QString name = i == 9 ? longName : QStringLiteral("Client %1").arg(i);
        const QString note = i == 8 ? longNote : i % 3 ? QStringLiteral("Note %1").arg(i) : "";
        store.append(name, note,
                     QStringLiteral("07/%1/2003 %2:00")
                         .arg(1 + i / 6, 2, 10, QLatin1Char('0'))
                         .arg(8 + i % 6, 2, 10, QLatin1Char('0')));
    }
    m.edits().addMany(store);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    printLetterPdf(m, pdf);
    if (QTest::currentTestFailed())
        return;

    // The print job's title, which a PDF printer names its file after.
    QVERIFY(
        run(QStringLiteral("pdfinfo"), {pdf})
            .contains(QRegularExpression(QStringLiteral("Title: +Moxtrel - Dr. Ada Brennan\n"))));

    // Matches a whole trimmed line that is a July 2003 day heading. Group 1 captures the date and
    // group 2 the optional " (continued)".
    const QRegularExpression heading(QStringLiteral(
        "^(?:Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day, (July \\d+, 2003)( \\(continued\\))?$"));
    const QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, "-"})
            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Thirty-seven appointments must need at least three Letter pages.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    QString lastDay;
    QString allText;
    int continued = 0;
    for (int p = 0; p < pages.size(); ++p) {
        // Lines are trimmed and blank ones dropped, so the last line is the footer and the one
        // before it is the last printed text.
        QStringList lines;
        for (const QString &line : pages[p].split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        const QString where = QStringLiteral("page %1: %2").arg(p + 1).arg(lines.join(u'|'));
        QVERIFY2(lines.size() >= 2, qPrintable(where));
        // The last line of each page is its footer, numbered from 1.
        QCOMPARE(lines.last(), QStringLiteral("Page %1").arg(p + 1));
        // No heading at the foot of a page, away from its first appointment.
        QVERIFY2(!heading.match(lines[lines.size() - 2]).hasMatch(), qPrintable(where));
        // Every page after the first opens with a day's heading; one that
        // goes on with the day before its page ended says so.
        if (p > 0) {
            const QRegularExpressionMatch first = heading.match(lines.first());
            QVERIFY2(first.hasMatch(), qPrintable(where));
            // lastDay still holds the last heading seen on the previous page, because it is
            // updated only after this check.
            if (first.hasCaptured(2)) {
                QCOMPARE(first.captured(1), lastDay);
                ++continued;
            }
        }
        for (const QString &line : std::as_const(lines)) {
            const QRegularExpressionMatch match = heading.match(line);
            if (match.hasMatch())
                lastDay = match.captured(1);
        }
        // Pages are joined with single spaces, so text wrapped across lines or pages can be
        // searched as one run.
        allText += lines.join(QLatin1Char(' ')) + QLatin1Char(' ');
    }
    QVERIFY(continued > 0);
    // Each appointment prints exactly one Client Name label, whatever page it falls on.
    QCOMPARE(allText.count(QStringLiteral("Client Name:")), 37);
    QString missing;
    // Each word of the long note must appear after the one before it, so wrapping must lose or
    // reorder none of them.
    QVERIFY2(inOrder(allText, longNote.split(QLatin1Char(' ')), missing), qPrintable(missing));
    // Only the first 13 letters of the long word are sought, since the word may be cut across
    // lines.
    QVERIFY2(inOrder(allText, {"Client Name: Maria", "Wolfeschlegel"}, missing),
             qPrintable(missing));

    // Nothing runs past the printable area, half an inch from the paper's edge.
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
    // pdftotext -bbox gives each page's width and each word's box in points. Letter is 612 points
    // wide, so no word may end past 612 - 36 = 576.
    const double paperWidth = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\""))
                                  .match(boxes)
                                  .captured(1)
                                  .toDouble();
    QCOMPARE(paperWidth, 612.0);
    QRegularExpressionMatchIterator words =
        QRegularExpression(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>([^<]*)<")).globalMatch(boxes);
    int counted = 0;
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        QVERIFY2(word.captured(1).toDouble() <= paperWidth - 36, qPrintable(word.captured(2)));
        ++counted;
    }
    // More than 100 words matched, which shows the regular expression did find the words it
    // checks.
    QVERIFY(counted > 100);
}

void PrintoutTest::printerFaultIsExplained_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");

    // One row uses a file in a folder that does not exist; the other gives no file at all.
    QTest::newRow("file in a missing folder") << "no such folder/report.pdf"
                                              << "No such file or directory";
    QTest::newRow("no printer and no file") << ""
                                            << "Cannot print: no printer is installed or chosen.";
}

void PrintoutTest::printerFaultIsExplained()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = fileName.isEmpty() ? QString() : dir.filePath(fileName);
    // A PDF printer with no file chosen is a printer that has nowhere to print,
    // whatever printers this machine has; an empty file name would instead
    // pick the machine's default printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (!path.isEmpty())
        printer.setOutputFileName(path);
    QtPrinterDevice device(&printer);
    Module1 m;
    m.lngCurMonth = 7;
    m.lngCurYear = 2003;

    const QString error =
        MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, device)
            .printMonth();
    // The message must contain the reason and, when a file was given, also its path in double
    // quotes.
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (!path.isEmpty())
        QVERIFY2(error.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(error));

    // Once a file that can be written is chosen, the next printout works.
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, device)
                 .printMonth(),
             QString());
}

// One printer serves the whole run: what the dialogs change between printouts
// holds for the next one.
void PrintoutTest::laterPrintoutUsesChangedSettings()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");

    // One QPrinter and one device are reused. The first printout is portrait Letter; the file name
    // and orientation then change before the second.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QtPrinterDevice device(&printer);
    Module1 m;
    m.lngCurMonth = 7;
    m.lngCurYear = 2003;

    printer.setOutputFileName(dir.filePath(QStringLiteral("first.pdf")));
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, device)
                 .printMonth(),
             QString());
    printer.setOutputFileName(dir.filePath(QStringLiteral("second.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, m.lngCurYear, m.lngCurMonth, device)
                 .printMonth(),
             QString());

    const QString first =
        run(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("first.pdf"))});
    const QString second =
        run(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("second.pdf"))});
    // pdfinfo reports Letter as 612 x 792 points; the landscape file must report the sides
    // swapped.
    QVERIFY2(first.contains(QStringLiteral("612 x 792 pts")), qPrintable(first));
    QVERIFY2(second.contains(QStringLiteral("792 x 612 pts")), qPrintable(second));
}

void PrintoutTest::printSetupChoicesReachTheNextPrintout_data()
{
    // Each row gives the paper name as the dialog's combo box lists it, the object name of the
    // orientation radio button, and the page size pdfinfo must report; A5 is 420 x 595 points.
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("pdfPage");
    QTest::newRow("letter landscape") << "Letter"
                                      << "landscape"
                                      << "792 x 612 pts";
    QTest::newRow("A5 portrait") << "A5"
                                 << "portrait"
                                 << "420 x 595 pts";
    QTest::newRow("A5 landscape") << "A5"
                                  << "landscape"
                                  << "595 x 420 pts";
}

// Print Setup's paper and orientation, chosen in the real dialog, hold for
// the print dialog after it and for the printout on the program's printer.
void PrintoutTest::printSetupChoicesReachTheNextPrintout()
{
    QFETCH(QString, paper);
    QFETCH(QString, orientation);
    QFETCH(QString, pdfPage);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("month.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(pdf);
    // Each dialog set and confirmed as the user would, once it runs.
    const std::unique_ptr<QDialog> setup =
        QtDialogPlatform::buildPrintDialog({0, nullptr, PD_PRINTSETUP}, &printer);
    // The zero-delay timer fires once exec has started the dialog's event loop, so the choices are
    // made on the shown dialog. findText gives -1 for a missing paper name, which the currentIndex
    // check catches.
    QTimer::singleShot(0, setup.get(), [&] {
        auto *sizes = setup->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        auto *turn = setup->findChild<QRadioButton *>(orientation);
        QVERIFY(sizes && turn);
        sizes->setCurrentIndex(sizes->findText(paper));
        QVERIFY(sizes->currentIndex() >= 0);
        turn->click();
        setup->accept();
    });
    // exec returns only after the timer's lambda has accepted the dialog.
    QCOMPARE(setup->exec(), int(QDialog::Accepted));
    // The print dialog that follows is accepted unchanged, so the paper and orientation in the PDF
    // come from Print Setup.
    const std::unique_ptr<QDialog> print = QtDialogPlatform::buildPrintDialog(
        {0, nullptr, PD_NOSELECTION | PD_NOPAGENUMS | PD_NONETWORKBUTTON}, &printer);
    QTimer::singleShot(0, print.get(), [&] { print->accept(); });
    QCOMPARE(print->exec(), int(QDialog::Accepted));

    QtPrinterDevice device(&printer);
    Module1 m;
    fill(m, {"07/15/2003 09:00|Ann"});
    // The month is passed directly as July 2003, not through m's fields.
    QCOMPARE(MonthReport(m.strScheduleName, m.appointments, 2003, 7, device).printMonth(),
             QString());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(pdfPage), qPrintable(info));
}

void PrintoutTest::printCommandsThroughWindow_data()
{
    // dialogAnswer is what the window's print dialog is told to return, 1 for confirm and 0 for
    // cancel; documents is how many printouts the recording printer must have ended.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("dialogAnswer");
    QTest::addColumn<QString>("printerFault");
    QTest::addColumn<int>("documents");
    QTest::newRow("menu, confirmed") << "mnuFilePrint" << 1 << "" << 1;
    QTest::newRow("ctrl+p, confirmed") << "ctrl+p" << 1 << "" << 1;
    QTest::newRow("toolbar, confirmed") << "cmdToolbarPrint" << 1 << "" << 1;
    QTest::newRow("dialog cancelled") << "mnuFilePrint" << 0 << "" << 0;
    QTest::newRow("printer fault")
        << "mnuFilePrint" << 1 << "Cannot print to \"/x/y.pdf\": No such file or directory." << 1;
    QTest::newRow("print setup prints nothing") << "mnuFilePrintSetup" << 1 << "" << 0;
}

void PrintoutTest::printCommandsThroughWindow()
{
    QFETCH(QString, trigger);
    QFETCH(int, dialogAnswer);
    QFETCH(QString, printerFault);
    QFETCH(int, documents);
    // The window opens on August 2001, so the appointment on the 15th falls in the month printed.
    MainWindowFixture f(QDate(2001, 8, 14));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.addAppointment(QStringLiteral("08/15/2001 09:15"), QStringLiteral("Ann"));
    f.dialogs.setNextPrintResult(dialogAnswer);
    if (!printerFault.isEmpty())
        f.printer.failWith(printerFault);
    // Depending on the row's name, the command is given by the shortcut, by triggering a menu
    // action or by clicking a toolbar button.
    if (trigger == QLatin1String("ctrl+p"))
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    else if (trigger.startsWith(QLatin1String("mnu")))
        f.action(trigger.toLatin1().constData())->trigger();
    else
        f.click(trigger.toLatin1().constData());

    // Every row, Print Setup included, opens the print dialog exactly once.
    QCOMPARE(f.dialogs.prints.size(), 1);
    const bool setup = trigger == QLatin1String("mnuFilePrintSetup");
    // 0x40 is the PD_PRINTSETUP bit of the print dialog flags, set only when Print Setup opened
    // the dialog.
    QCOMPARE(f.dialogs.prints.first().flags & 0x40, setup ? 0x40u : 0u);
    QCOMPARE(f.printer.documentsEnded, documents);
    // Nothing is printed when the dialog is cancelled or for Print Setup; the printer-fault row
    // still ends one document.
    QCOMPARE(f.printer.lines.isEmpty(), dialogAnswer == 0 || setup);
    if (documents == 1)
        QCOMPARE(f.printer.lines.first().text, QStringLiteral("My Schedule for August 2001"));
    // A printer fault is shown in one message box, titled with the program's name and holding the
    // fault text word for word; the other rows show no message.
    QCOMPARE(f.messages.messages.size(), printerFault.isEmpty() ? 0 : 1);
    if (!printerFault.isEmpty()) {
        QCOMPARE(f.messages.messages.first().title, QStringLiteral("Moxtrel"));
        QCOMPARE(f.messages.messages.first().text, printerFault);
    }
    // The cursor must be back to the arrow afterwards, whether the printout succeeded, was
    // cancelled or failed.
    QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
}

// Landscape chosen in Print Setup turns the page of every later printout: the
// lines run as wide as it is and the footer sits at its foot; Portrait in the
// print dialog turns it back.
void PrintoutTest::printSetupLandscapeHoldsThroughWindow()
{
    MainWindowFixture f(QDate(2001, 8, 14));
    // The 70-character note fits on a single line only when the page is landscape.
    f.addAppointment(QStringLiteral("08/15/2001 09:15"), QStringLiteral("Ann"),
                     QString(70, QLatin1Char('x')));
    // The callback turns the printer to landscape as the Print Setup dialog would, and Print Setup
    // itself ends no document.
    f.dialogs.setNextPrintResult(1, [&] { f.printer.setLandscape(true); });
    f.action("mnuFilePrintSetup")->trigger();
    QCOMPARE(f.printer.documentsEnded, 0);
    f.dialogs.setNextPrintResult(1);
    f.action("mnuFilePrint")->trigger();
    // This print's dialog turns the page back to portrait.
    f.dialogs.setNextPrintResult(1, [&] { f.printer.setLandscape(false); });
    f.action("mnuFilePrint")->trigger();
    QCOMPARE(f.printer.documentsEnded, 2);

    // "Note: " and 70 characters, 10944 twips, fit the landscape page's 14320
    // within the margins, not the letter page's 10720.
    const QString xs(70, QLatin1Char('x'));
    // The recording printer keeps the lines of both printouts, so the heading lines appear twice,
    // each time numbered page 1.
    const QStringList heading{"1 400,400 16BU My Schedule for August 2001",
                              "1 400,784 14B",
                              "1 400,1120 14B Wednesday, August 15, 2001",
                              "1 400,1456 12",
                              "1 400,1744 12U 9:15 AM",
                              "1 400,2032 12 Client Name: Ann"};
    // On the turned page the footer top is 11520 - 336 = 11184, and "Page 1" is centred at (15120
    // - 1008) / 2 = 7056. In portrait, 74 characters fit in 10720 twips, leaving 68 after "Note:
    // ", so the 70-character word goes under the label and is cut at 68.
    const QStringList expected =
        heading +
        QStringList{"1 400,2320 12 Note: " + xs, "1 400,2608 12", "1 7056,11184 14 Page 1"} +
        heading +
        QStringList{"1 400,2320 12 Note:", "1 1264,2608 12 " + xs.left(68), "1 1264,2896 12 xx",
                    "1 400,3184 12", "1 5256,14784 14 Page 1"};
    QCOMPARE(describe(f.printer), expected);
}

MOXTREL_TEST_MAIN(PrintoutTest)
#include "tst_printout.moc"
