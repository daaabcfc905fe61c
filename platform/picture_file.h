#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Picture files (skins and glyphs): read through the platform's regular-file
// opener and decoded by Qt, but only once they are known to be whole.

// The picture of the file at path, or a null picture when it is missing, not
// a regular file, not a picture Qt can read, or a broken bitmap. A bitmap
// (BMP) is broken when its pixel data is shorter than its headers say: an
// uncompressed one must hold every row, a run-length encoded one must reach
// its end-of-bitmap mark, for without it a file cut short cannot be told from
// a whole one. Pixels that a run-length encoding skips show the palette's
// first colour. With a largest size given, a picture that declares itself
// wider or higher than that is refused before anything is decoded; without
// one, Qt's own limit on the memory a picture may take holds.
QPixmap loadPictureFile(const QString& path, const QSize& largest = QSize());
