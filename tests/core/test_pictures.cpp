/*
 * Exercises the loading of picture files into pixmaps of a requested size: where the scaled image
 * lands, which background shows around or through it, and how a failed load is reported. The
 * fixture writes one-colour images to disk, and the tests load them back and probe single pixels,
 * so a wrong offset or size shows up as the wrong colour. Loading, drawing and conversion run
 * inside counted sessions that must be back at 0 afterwards, after errors too. One test walks
 * through the separate steps in the order they need: start, create, draw, release, convert, stop.
 */
#include "core/lib_PngGDI.h"
#include "platform/RunError.h"
#include "support/TestEnv.h"
#include <QFile>
#include <QImage>
#include <QLabel>

using testenv::ProgramTest;

class PictureTest : public ProgramTest {
protected:
    // A picture file of one colour.
    QString picture(const QString& name, int w, int h, QColor colour = QColor(200, 0, 0))
    {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(colour);
        const QString file = path(name);
        // The file suffix picks the format written. EXPECT is used because ASSERT cannot return
        // from a helper that has a result.
        EXPECT_TRUE(img.save(file));
        return file;
    }
    static QColor at(const QPixmap& pm, int x, int y) { return pm.toImage().pixelColor(x, y); }
    // Every case leaves the picture library closed.
    struct GdiPlusCheck {
        // Runs when the scope ends, so the count is checked even if an ASSERT leaves the test
        // early.
        ~GdiPlusCheck() { EXPECT_EQ(lib_PngGDI::OpenGdiPlusSessions(), 0); }
    };
};

TEST_F(PictureTest, KeepRatioCentresTheImageWithBandsOfBackground)
{
    struct Case { int iw, ih; QRect drawn; QPoint band; };
    // 200 x 100 in a 100 x 100 box is scaled by 0.5 to 100 x 50, leaving 50 rows, so it starts at
    // y = 25.
    const Case cases[] = {
        {200, 100, {0, 25, 100, 50}, {50, 10}},    // wider than the box: bands above and below
        {100, 200, {25, 0, 50, 100}, {10, 50}},    // taller: bands left and right
        {100, 100, {0, 0, 100, 100}, {-1, -1}},    // same ratio: no band
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lib_PngGDI::ScaledImageRect(c.iw, c.ih, 100, 100, true), c.drawn);
        const QString file = picture(QString("p%1x%2.png").arg(c.iw).arg(c.ih), c.iw, c.ih);
        // Set afresh for each case, since the loader can write to the size variables it is given.
        int w = 100, h = 100;
        bool keep = true;
        const QPixmap pm = lib_PngGDI::LoadScaledPicture(file, w, h, QColor(0, 0, 255), keep);
        ASSERT_EQ(pm.size(), QSize(100, 100));
        const QPoint mid = c.drawn.center();
        EXPECT_EQ(at(pm, mid.x(), mid.y()), QColor(200, 0, 0)) << c.iw << "x" << c.ih;
        // A negative x marks the case without a band to probe.
        if (c.band.x() >= 0) {
            EXPECT_EQ(at(pm, c.band.x(), c.band.y()), QColor(0, 0, 255)) << c.iw << "x" << c.ih;
        }
    }
    // Sizes and offsets round half to even: 3 wide in 100 × 100 is 100 × 33.33 -> 33 tall at y 34 (33.5 -> 34).
    EXPECT_EQ(lib_PngGDI::ScaledImageRect(300, 100, 100, 100, true), QRect(0, 34, 100, 33));
    // 2 × 5 in 5 × 5: drawn 2 wide, x = 1.5 -> 2.
    EXPECT_EQ(lib_PngGDI::ScaledImageRect(2, 5, 5, 5, true), QRect(2, 0, 2, 5));
}

TEST_F(PictureTest, WithoutKeepRatioTheImageCoversEverything)
{
    const QString file = picture("wide.png", 200, 100);
    int w = 60, h = 90;
    bool keep = false;
    const QPixmap pm = lib_PngGDI::LoadScaledPicture(file, w, h, QColor(0, 0, 255), keep);
    ASSERT_EQ(pm.size(), QSize(60, 90));
    // With the ratio kept, the image would be 60 x 30 at y = 30 and all four corners would be
    // blue.
    for (QPoint p : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 89), QPoint(59, 89), QPoint(30, 45)})
        EXPECT_EQ(at(pm, p.x(), p.y()), QColor(200, 0, 0));
}

TEST_F(PictureTest, MinusOneAsksForTheImagesOwnSize)
{
    const QString file = picture("own.png", 37, 21);
    // One -1 is enough: the height of 80 is dropped too, and both variables receive the file's
    // size.
    int w = -1, h = 80;
    bool keep = true;
    const QPixmap pm = lib_PngGDI::LoadScaledPicture(file, w, h, QColor(0, 0, 255), keep);
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    ASSERT_EQ(pm.size(), QSize(37, 21));
    EXPECT_EQ(at(pm, 0, 0), QColor(200, 0, 0));
    EXPECT_EQ(at(pm, 36, 20), QColor(200, 0, 0));
}

TEST_F(PictureTest, FileThatIsNotAPictureRaisesError999)
{
    testenv::WriteFile(path("menu.png"), "not a picture at all");
    testenv::WriteFile(path("empty.png"), "");
    // A real picture cut off after its first bytes, as an interrupted download leaves it.
    QFile whole(picture("whole.png", 40, 40));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // 60 bytes still hold the PNG signature and the header with the image size, but not the
    // complete pixel data.
    testenv::WriteFile(path("cut.png"), whole.read(60));
    const QString cases[] = {path("menu.png"), path("missing.png"), folder(), path("empty.png"), path("cut.png")};
    for (const QString& file : cases) {
        int w = 10, h = 10;
        bool keep = false;
        try {
            lib_PngGDI::LoadScaledPicture(file, w, h, Qt::white, keep);
            // Reached only if the load returns normally; the loop then goes on to the next file.
            ADD_FAILURE() << "no error for " << file.toStdString();
        } catch (const platform::RunError& e) {
            EXPECT_EQ(e.number, 999);
            EXPECT_EQ(e.description, "Error loading picture " + file);
            EXPECT_EQ(e.source, QString("GDI+ Module"));
        }
    }
    // The control keeps what it showed, and the picture library is closed again.
    QLabel image;
    image.resize(40, 30);
    QPixmap before(40, 30);
    before.fill(QColor(1, 2, 3));
    image.setPixmap(before);
    EXPECT_THROW(lib_PngGDI::SetImageFromFile(path("menu.png"), &image), platform::RunError);
    EXPECT_EQ(image.pixmap().toImage().pixelColor(5, 5), QColor(1, 2, 3));
    // The count adds up, so a session left open by any failed load above would show here.
    EXPECT_EQ(lib_PngGDI::OpenGdiPlusSessions(), 0);
}

TEST_F(PictureTest, TheStepsOfOnePicture)
{
    // Declared first, so it is destroyed last, after the sessions below are stopped.
    const GdiPlusCheck check;
    const lib_PngGDI::GdiPlusToken token = lib_PngGDI::StartGdiPlus();
    EXPECT_EQ(lib_PngGDI::OpenGdiPlusSessions(), 1);
    lib_PngGDI::BitmapDC dc = lib_PngGDI::CreateFilledBitmap(30, 20, QColor(0, 0, 255));
    ASSERT_EQ(dc.bitmap.size(), QSize(30, 20));
    EXPECT_EQ(dc.bitmap.pixelColor(29, 19), QColor(0, 0, 255));
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(QColor(200, 0, 0));
    // The tighter side decides: min(30/10, 20/10) = 2 gives 20 x 20, centred at x = (30 - 20) / 2
    // = 5.
    EXPECT_EQ(lib_PngGDI::DrawScaledImage(red, dc, 30, 20, true), QRect(5, 0, 20, 20));
    // Hands the image over and leaves the holder empty, so drawing has to be finished by now.
    const QImage bitmap = lib_PngGDI::ReleaseBitmapDC(dc);
    EXPECT_TRUE(dc.bitmap.isNull());
    const QPixmap pic = lib_PngGDI::BitmapToPicture(bitmap);
    EXPECT_EQ(at(pic, 2, 10), QColor(0, 0, 255));
    EXPECT_EQ(at(pic, 15, 10), QColor(200, 0, 0));
    EXPECT_TRUE(lib_PngGDI::BitmapToPicture(QImage()).isNull());
    lib_PngGDI::StopGdiPlus(token);
    lib_PngGDI::StopGdiPlus(token);   // twice: nothing more to close
    // A side that is not positive gives no bitmap and no picture, not a crash.
    EXPECT_TRUE(lib_PngGDI::CreateFilledBitmap(0, 20, Qt::white).bitmap.isNull());
    int w = 0, h = 5;
    bool keep = true;
    EXPECT_TRUE(lib_PngGDI::LoadScaledPicture(picture("any.png", 4, 4), w, h, Qt::white, keep).isNull());
}

TEST_F(PictureTest, SetImageFromFileStretchesToTheControlOverWhite)
{
    // Half transparent, half opaque green: the transparent half shows the white background.
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) img.setPixelColor(x, y, QColor(0, 160, 0));
    ASSERT_TRUE(img.save(path("12.png")));

    QLabel image;
    image.resize(80, 30);
    lib_PngGDI::SetImageFromFile(path("12.png"), &image);
    EXPECT_EQ(lib_PngGDI::OpenGdiPlusSessions(), 0);
    const QPixmap pm = image.pixmap();
    ASSERT_EQ(pm.size(), QSize(80, 30));
    EXPECT_EQ(at(pm, 5, 5), QColor(255, 255, 255));
    // Proves the stretch: with the ratio kept, the image would cover only x 10 to 69 and this
    // pixel would be white.
    EXPECT_EQ(at(pm, 75, 25), QColor(0, 160, 0));
}
