// Writes the pixels of the committed pictures as a C++ source that the
// program compiles in (see picture_pixels.h). The build runs it; nobody edits
// its output:
//     kelvatron_embed_pictures <output.cpp> <pictures folder> <name>...
// Each name is a file's path under the pictures folder, such as "glyphs/0.bmp".
// The pixels are those a pixmap of the file would hold, in this machine's byte
// order: the program is built and run on the same kind of machine.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Picture {
    QString name;
    QImage image;
};

bool hasTransparentPixels(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) != 255; }))
            return true;
    }
    return false;
}

// The picture in the format a pixmap would give it: opaque ones without their
// alpha channel, the others premultiplied.
QImage pixmapPixels(const QImage& image)
{
    return image.convertToFormat(hasTransparentPixels(image) ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

const char* formatName(QImage::Format format)
{
    return format == QImage::Format_RGB32 ? "QImage::Format_RGB32" : "QImage::Format_ARGB32_Premultiplied";
}

QByteArray source(const std::vector<Picture>& pictures)
{
    QByteArray out;
    out += "// Written by kelvatron_embed_pictures from assets/pictures/: do not edit.\n"
           "#include \"assets/picture_pixels.h\"\n\n"
           "#include <array>\n\n"
           "namespace {\n\n";
    static const char hex[] = "0123456789abcdef";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        out += "// " + pictures[i].name.toUtf8() + "\n";
        out += "alignas(16) const char pixels" + QByteArray::number(qulonglong(i)) + "[] =";
        const auto* bytes = reinterpret_cast<const unsigned char*>(image.constBits());
        const qsizetype size = image.sizeInBytes();
        for (qsizetype at = 0; at < size; ++at) {
            if (at % 32 == 0)
                out += "\n    \"";
            out += "\\x";
            out += hex[bytes[at] >> 4];
            out += hex[bytes[at] & 15];
            if (at % 32 == 31 || at + 1 == size)
                out += '"';
        }
        out += ";\n\n";
    }
    out += "const std::array<PicturePixels, " + QByteArray::number(qulonglong(pictures.size())) + "> All = {{\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QImage& image = pictures[i].image;
        out += "    {\"" + pictures[i].name.toUtf8() + "\", " + QByteArray::number(image.width()) + ", "
               + QByteArray::number(image.height()) + ", " + formatName(image.format())
               + ", reinterpret_cast<const uchar*>(pixels" + QByteArray::number(qulonglong(i)) + ")},\n";
    }
    out += "}};\n\n"
           "} // namespace\n\n"
           "std::span<const PicturePixels> embeddedPictures()\n"
           "{\n"
           "    return All;\n"
           "}\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: kelvatron_embed_pictures <output.cpp> <pictures folder> <name>...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        // Read as what its name says it is: no guessing from the contents.
        const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
        const QImage image(folder.filePath(name), format.constData());
        if (image.isNull()) {
            std::fprintf(stderr, "kelvatron_embed_pictures: cannot read %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
        pictures.push_back({name, pixmapPixels(image)});
    }
    // Sorted by name, so that the program finds a picture by a binary search.
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return a.name.toUtf8() < b.name.toUtf8();
    });

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray text = source(pictures);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "kelvatron_embed_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
