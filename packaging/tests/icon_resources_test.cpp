// The program gets its window icon from prismvale.qrc. This test compiles the same resource file
// in and checks what the window will be given under the names it asks for.
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(IconResources, WindowIconIs32By32WithoutTransparency) {
    const QImage icon(":/icons/prismvale.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // 24-bit colour: an alpha channel would make it 32-bit.
    EXPECT_FALSE(icon.hasAlphaChannel());
    EXPECT_FALSE(icon.isGrayscale());
}

TEST(IconResources, ScalableIconIsAnSvgDrawing) {
    QFile svg(":/icons/prismvale.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    EXPECT_TRUE(drawing.contains("<svg"));
    EXPECT_TRUE(drawing.contains("viewBox=\"0 0 32 32\""));
}
