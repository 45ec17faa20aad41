// The window icon the program compiles in: both resource paths resolve, and the images are ones
// Qt can use as they are.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

namespace {

TEST(IconResource, PngLoadsAsASquareImageLargeEnoughForAnyTitleBar) {
    const QImage icon(":/icons/homophon.png");
    ASSERT_FALSE(icon.isNull()) << "no PNG at :/icons/homophon.png";
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 256);
    // Rounded corners only look right when the corners are transparent.
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
}

TEST(IconResource, SvgIsTheScalableIconDocument) {
    QFile svg(":/icons/homophon.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << "no SVG at :/icons/homophon.svg";
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<?xml"));
    EXPECT_TRUE(text.contains("<svg ")) << "not an SVG document";
    EXPECT_TRUE(text.contains("viewBox=\"0 0 256 256\""));
}

}  // namespace
