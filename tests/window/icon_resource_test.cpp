// The window icon the program compiles in: both resource paths resolve, the images are ones Qt
// can use as they are, and applicationIcon() offers them.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "window/app_icon.h"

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

TEST(IconResource, ApplicationIconDrawsAtTitleBarAndTaskBarSizes) {
    const QIcon icon = homophon::window::applicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_FALSE(image.isNull()) << size;
        // The middle of the icon is the opaque key grid, at every size.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << size;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);  // QIcon draws only with one
    return RUN_ALL_TESTS();
}
