// Renders an SVG picture into square PNG files, one per size, for the icon
// theme: svgtopng PICTURE.svg OUTPUT-FOLDER SIZE... writes
// OUTPUT-FOLDER/SIZExSIZE/apps/<name>.png.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Needs the picture, the output folder and at least one size; too few arguments exit with code 2,
// as a bad size does, while read and write failures exit with 1.
int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: svgtopng PICTURE.svg OUTPUT-FOLDER SIZE...\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QFileInfo(source).completeBaseName() + QStringLiteral(".png");
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a whole number, so "abc", "0" and "-16" all stop the
        // run there, and PNGs already written for earlier sizes stay.
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "svgtopng: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // Filled transparent first because a new QImage's pixels are undefined and the SVG need
        // not cover the whole square.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // For size 48 and folder "out" this gives out/48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "svgtopng: cannot write %s\n", qPrintable(folder + QLatin1Char('/') + name));
            return 1;
        }
    }
    return 0;
}
