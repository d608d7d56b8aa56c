/*
 * Checks the program's font by family and size, then draws the same heading in both weights and
 * compares their dark pixels, so a bold that renders no heavier fails.
 */
#include "ProgramFont.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Dark pixels of a heading drawn in `font`.
int Ink(const QFont& font) {
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 20, QStringLiteral("Using Norvane"));
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

TEST(ProgramFontTest, IsTahomaAt11PixelsAndItsBoldLooksBold) {
    const QFont regular = norvane::ProgramFont();
    EXPECT_EQ(regular.family(), "Tahoma");
    EXPECT_EQ(regular.pixelSize(), 11);
    QFont bold = regular;
    bold.setBold(true);
    // With 200 dark pixels in regular, bold needs at least 251.
    EXPECT_GT(Ink(bold), Ink(regular) * 5 / 4);
}

} // namespace
