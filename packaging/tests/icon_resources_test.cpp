// The program gets its window icon from prismvale.qrc. This test compiles the same resource file
// in and checks what the window will be given under the names it asks for.
#include <QFile>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

TEST(IconResources, EveryFixedSizeIsThereWithoutTransparency) {
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage icon(QStringLiteral(":/icons/prismvale-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        // 24-bit colour: an alpha channel would make it 32-bit.
        EXPECT_FALSE(icon.hasAlphaChannel());
        EXPECT_FALSE(icon.isGrayscale());
    }
}

// The sizes are renderings of one drawing: scaled to 16 pixels, each is close to the 16-pixel one.
TEST(IconResources, EverySizeShowsTheSameDrawing) {
    const QImage small = QImage(QStringLiteral(":/icons/prismvale-16.png")).convertToFormat(QImage::Format_RGB32);
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage scaled = QImage(QStringLiteral(":/icons/prismvale-%1.png").arg(size))
                                  .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        long difference = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb a = small.pixel(x, y), b = scaled.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        // Mean difference per channel under 16 of 255: the same picture, apart from how it was scaled.
        EXPECT_LT(difference / (16 * 16 * 3), 16);
    }
}

TEST(IconResources, ScalableIconIsAnSvgDrawing) {
    QFile svg(":/icons/prismvale.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("viewBox=\"0 0 32 32\""));
}

}  // namespace
