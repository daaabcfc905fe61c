#include "platform/picture_file.h"

#include "platform/files.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <limits>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

// What a BMP file's headers say about its pixel data, read as Qt's reader reads them.
struct BitmapLayout {
    qint64 width = 0;
    qint64 rows = 0;            // whichever way up they are stored
    bool runLengthEncoded = false;
    bool fourBitRuns = false;   // RLE4 rather than RLE8
    qint64 dataStart = 0;       // where the reader takes the pixel data from
    qint64 uncompressedSize = 0;
};

constexpr qint64 FileHeaderSize = 14;
// The longest info header (version 5) and its colour table of up to 256 entries.
constexpr qint64 HeadSize = FileHeaderSize + 124 + 256 * 4;

quint32 le32(QByteArrayView bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(QByteArrayView bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(bytes.data()) + at;
    return quint16(p[0] | p[1] << 8);
}

std::optional<BitmapLayout> bitmapLayout(QByteArrayView head)
{
    if (head.size() < FileHeaderSize + 12 || !head.startsWith("BM"))
        return std::nullopt;
    const qint64 offBits = le32(head, 10);
    const quint32 infoSize = le32(head, 14);
    BitmapLayout layout;
    int bitCount = 0;
    quint32 compression = 0;
    qint64 colours = 0;
    qint64 colourSize = 4;
    // Qt reads these four sizes as Windows headers and any other as the old 12-byte one.
    if (infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) {
        if (head.size() < FileHeaderSize + 40)
            return std::nullopt;
        layout.width = qint32(le32(head, 18));
        layout.rows = std::abs(qint64(qint32(le32(head, 22))));
        bitCount = le16(head, 28);
        compression = le32(head, 30);
        colours = le32(head, 46);
    } else {
        layout.width = qint16(le16(head, 18));
        layout.rows = std::abs(qint64(qint16(le16(head, 20))));
        bitCount = le16(head, 24);
        colourSize = infoSize == 12 ? 3 : 4;
    }
    if (bitCount <= 8 && colours == 0)
        colours = qint64(1) << bitCount;
    if (bitCount > 8)
        colours = 0;
    // The colour table follows the first 40 bytes of a longer header, as Qt reads it.
    const qint64 tableStart = FileHeaderSize + std::min<qint64>(infoSize, infoSize >= 108 ? 40 : infoSize);
    layout.dataStart = std::max(offBits, tableStart + colours * colourSize);
    layout.runLengthEncoded = (compression == 1 && bitCount == 8) || (compression == 2 && bitCount == 4);
    layout.fourBitRuns = compression == 2;
    const qint64 stride = (layout.width * bitCount + 31) / 32 * 4;
    // A header may declare more than any file holds: such a size saturates,
    // so that the file is simply too short for it.
    if (__builtin_mul_overflow(stride, layout.rows, &layout.uncompressedSize))
        layout.uncompressedSize = std::numeric_limits<qint64>::max();
    return layout;
}

// Bytes from a device, a block at a time.
class ByteSource {
public:
    explicit ByteSource(QIODevice& device)
        : device_(device)
    {
    }
    bool next(uchar& byte)
    {
        if (at_ == block_.size()) {
            block_ = device_.read(ReadStepSize);
            at_ = 0;
            if (block_.isEmpty())
                return false;
        }
        byte = uchar(block_.at(at_++));
        return true;
    }
    bool skip(qint64 count)
    {
        uchar byte = 0;
        for (qint64 i = 0; i < count; ++i) {
            if (!next(byte))
                return false;
        }
        return true;
    }

private:
    QIODevice& device_;
    QByteArray block_;
    qsizetype at_ = 0;
};

// True when run-length encoded data, from the device's position on, reaches
// its end-of-bitmap mark.
bool reachesEndOfBitmap(QIODevice& device, bool fourBitRuns)
{
    ByteSource data(device);
    uchar count = 0;
    uchar code = 0;
    while (data.next(count) && data.next(code)) {
        if (count != 0)
            continue;   // a run: a count and the pixel that repeats
        switch (code) {
        case 0:         // end of line
            break;
        case 1:         // end of bitmap
            return true;
        case 2:         // a move right and down
            if (!data.skip(2))
                return false;
            break;
        default: {      // code pixels as they stand, padded to a whole word
            const qint64 bytes = fourBitRuns ? (code + 1) / 2 : code;
            if (!data.skip(bytes + bytes % 2))
                return false;
        }
        }
    }
    return false;
}

bool isWhole(QFile& file, const BitmapLayout& bitmap)
{
    if (!bitmap.runLengthEncoded)
        return file.size() - bitmap.dataStart >= bitmap.uncompressedSize;
    return file.seek(bitmap.dataStart) && reachesEndOfBitmap(file, bitmap.fourBitRuns);
}

// True when no size is given, or the declared size is within it.
bool fitsWithin(const QSize& declared, const QSize& largest)
{
    return !largest.isValid()
           || (declared.isValid() && declared.width() <= largest.width() && declared.height() <= largest.height());
}

QSize sizeOf(const BitmapLayout& bitmap)
{
    return {int(std::clamp<qint64>(bitmap.width, 0, INT_MAX)), int(std::clamp<qint64>(bitmap.rows, 0, INT_MAX))};
}

} // namespace

QPixmap loadPictureFile(const QString& path, const QSize& largest)
{
    const std::unique_ptr<QFile> file = openRegularFile(path);
    if (!file)
        return {};
    // A size beyond the largest is refused before anything else is read.
    const std::optional<BitmapLayout> bitmap = bitmapLayout(file->read(HeadSize));
    if (bitmap && (!fitsWithin(sizeOf(*bitmap), largest) || !isWhole(*file, *bitmap)))
        return {};
    // The reader starts where the device stands when it first looks at it.
    if (!file->seek(0))
        return {};
    QImageReader reader(file.get());
    if (!bitmap && !fitsWithin(reader.size(), largest))
        return {};
    QImage image;
    if (bitmap && bitmap->runLengthEncoded && bitmap->width > 0 && bitmap->rows > 0) {
        // Qt decodes into a picture of the right size that it is given, and
        // leaves the pixels that the runs skip as they are: blank, not old
        // memory. A picture given is not held to Qt's limit, so the limit is
        // kept here, counted as for 32-bit pixels so as never to pass what
        // Qt itself would refuse.
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        const qint64 rowBytes = (bitmap->width + 3) / 4 * 4 * 4;
        if (limit != 0 && bitmap->rows > limit / rowBytes)
            return {};
        image = QImage(int(bitmap->width), int(bitmap->rows), QImage::Format_Indexed8);
        image.fill(0);
    }
    if (!reader.read(&image))
        return {};
    return QPixmap::fromImage(image);
}
