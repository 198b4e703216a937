// Renders the program's SVG icon as square PNG pictures of the given sizes, for desktops and
// software centres that want bitmaps beside the scalable icon.
// Usage: tendrilo_icons SVG OUTPUT_DIR SIZE…; writes OUTPUT_DIR/SIZExSIZE/tendrilo.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fputs("usage: tendrilo_icons SVG OUTPUT_DIR SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "%s is no SVG picture\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = QStringLiteral("%1x%1").arg(size);
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        icon.render(&painter);
        painter.end();
        if (size <= 0 || !output.mkpath(folder) ||
            !picture.save(output.filePath(folder + QStringLiteral("/tendrilo.png")))) {
            std::fprintf(stderr, "cannot write the %s icon into %s\n", argv[i], argv[2]);
            return 1;
        }
    }
    return 0;
}
