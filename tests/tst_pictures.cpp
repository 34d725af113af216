// The program's pictures: drawn for the screen's scale, and legible on light and dark
// colour schemes.
#include "Contrast.h"
#include "Pictures.h"
#include "TestDesktop.h"
#include "TestMain.h"

#include <algorithm>

namespace {

// The button face colours of a light and a dark scheme; each row checks a picture against one of
// them, and QPalette(button) builds the whole scheme from that one colour.
const QColor LightButton(0xEF, 0xEF, 0xEF);
const QColor DarkButton(0x35, 0x35, 0x35);

// Checks that every pixel the picture covers wholly stands out from the button by the
// 3:1 that pictures carrying meaning need, and that it covers some.
void checkStandsOut(const QImage &picture, const QColor &button)
{
    // Converted to ARGB32 so pixelColor reports each pixel's own alpha, whatever format the pixmap
    // was rendered in. Only fully opaque pixels count, so antialiased edges that blend into the
    // button are left out of both the coverage count and the contrast minimum.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    // Starts at 21, the largest ratio two colours can have (black on white), so the first opaque
    // pixel sets it; if nothing is opaque, the coverage check below fails first.
    double worst = 21;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 255) {
                ++covered;
                worst = std::min(worst, contrastRatio(pixel, button));
            }
        }
    }
    // At least a tenth of the area must be opaque, using integer division: a 16x15 picture at 2x
    // is 32x30 = 960 pixels and needs 96.
    QVERIFY2(covered >= image.width() * image.height() / 10,
             qPrintable(QStringLiteral("only %1 pixels drawn").arg(covered)));
    QVERIFY2(worst >= 3, qPrintable(QStringLiteral("contrast %1:1").arg(worst)));
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row.
class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contrastRatio_data();
    void contrastRatio();
    void picturesStandOutFromTheButton_data();
    void picturesStandOutFromTheButton();
    void mainWindowFollowsAPaletteChange();
    void buttonPicturesAreDrawnForTwiceTheScale_data();
    void buttonPicturesAreDrawnForTwiceTheScale();
    void windowIconIsDrawnForTwiceTheScale();
};

// Black and white give 21 in both orders, so the ratio must not depend on argument order; equal
// colours give the minimum, 1.
void PicturesTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("equal colours") << QColor(0x80, 0x20, 0x40) << QColor(0x80, 0x20, 0x40) << 1.0;
    QTest::newRow("grey 0x767676 on white")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure blue on black") << QColor(Qt::blue) << QColor(Qt::black) << 2.44;
}

void PicturesTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The leading :: reaches the free contrastRatio, which this slot's own name hides. Both sides
    // are rounded to hundredths, so 4.54 passes for a result from about 4.535 up to just under
    // 4.545.
    QCOMPARE(qRound(::contrastRatio(a, b) * 100), qRound(ratio * 100));
}

void PicturesTest::picturesStandOutFromTheButton_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QColor>("button");
    QTest::addColumn<qreal>("scale");
    // Three pictures, two scales and two schemes give twelve rows, named through %g, for example
    // "help, dark scheme, 2x".
    for (const char *picture : {"left", "right", "help"}) {
        for (qreal scale : {1.0, 2.0}) {
            QTest::addRow("%s, light scheme, %gx", picture, scale)
                << QString::fromLatin1(picture) << LightButton << scale;
            QTest::addRow("%s, dark scheme, %gx", picture, scale)
                << QString::fromLatin1(picture) << DarkButton << scale;
        }
    }
}

void PicturesTest::picturesStandOutFromTheButton()
{
    QFETCH(QString, picture);
    QFETCH(QColor, button);
    QFETCH(qreal, scale);
    // A palette made from the button colour has black or white text to match it.
    const QIcon icon = Pictures::picture(picture, QPalette(button));
    // The pixmap is asked for at 16x15 logical pixels and the row's device pixel ratio, so the 2x
    // rows check a 32x30 image.
    checkStandsOut(icon.pixmap(QSize(16, 15), scale).toImage(), button);
}

void PicturesTest::mainWindowFollowsAPaletteChange()
{
    MainWindowFixture f;
    // The application palette is saved so that it can be put back once the dark one has been
    // checked.
    const QPalette before = QApplication::palette();
    const QPalette dark(DarkButton);
    QApplication::setPalette(dark);
    // Each picture button must take on the dark button colour and redraw its picture so that it
    // stands out from that colour.
    for (const char *name : {"cmdLeft", "cmdRight", "cmdToolbarHelp"}) {
        QPushButton *button = f.control(name);
        // The new palette reaches the widgets through posted events.
        QTRY_COMPARE(button->palette().color(QPalette::Button), DarkButton);
        checkStandsOut(button->icon().pixmap(button->iconSize()).toImage(), DarkButton);
    }
    // The etched rule under the menu bar: shadow, then light.
    QCOMPARE(f.control<QWidget>("Line7")->grab().toImage().pixelColor(0, 0).name(),
             dark.color(QPalette::Dark).name());
    QCOMPARE(f.control<QWidget>("Line8")->grab().toImage().pixelColor(0, 0).name(),
             dark.color(QPalette::Light).name());
    // Putting the saved palette back must restore the light button colour and a picture that
    // stands out from it again, checked here at the default scale.
    QApplication::setPalette(before);
    QTRY_COMPARE(f.control("cmdLeft")->palette().color(QPalette::Button),
                 before.color(QPalette::Button));
    checkStandsOut(f.control("cmdLeft")->icon().pixmap(QSize(16, 16)).toImage(),
                   before.color(QPalette::Button));
}

// Seven button names; each row builds a fresh main window.
void PicturesTest::buttonPicturesAreDrawnForTwiceTheScale_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"cmdToolbarNew", "cmdToolbarOpen", "cmdToolbarSave", "cmdToolbarPrint",
                             "cmdToolbarHelp", "cmdLeft", "cmdRight"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void PicturesTest::buttonPicturesAreDrawnForTwiceTheScale()
{
    QFETCH(QString, button);
    MainWindowFixture f;
    const auto *control = f.window->findChild<QPushButton *>(button);
    QVERIFY(control);
    // On a screen scaled 2x the picture is drawn pixel for pixel, never enlarged.
    for (qreal scale : {1.0, 2.0}) {
        const QPixmap pixmap = control->icon().pixmap(control->iconSize(), scale);
        // At scale s the pixmap has iconSize times s device pixels; an icon size of 16x16, for
        // example, would give 32x32 at 2x.
        QCOMPARE(pixmap.size(), control->iconSize() * scale);
    }
    // The 2x image must differ from the 1x image blown up to the same size; if it were only an
    // enlargement of the small picture, the two would match.
    QVERIFY(
        control->icon().pixmap(control->iconSize(), 2.0).toImage() !=
        control->icon().pixmap(control->iconSize(), 1.0).toImage().scaled(control->iconSize() * 2));
}

void PicturesTest::windowIconIsDrawnForTwiceTheScale()
{
    // The window icon must give a pixmap of the requested size times the scale for both 16 and 32,
    // four cases in all.
    MainWindowFixture f;
    for (int size : {16, 32}) {
        for (qreal scale : {1.0, 2.0})
            QCOMPARE(f.window->windowIcon().pixmap(QSize(size, size), scale).size(),
                     QSize(size, size) * scale);
    }
}

MOXTREL_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
