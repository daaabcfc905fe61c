#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the code page of the program's text files, by a table of our
// own: it differs from Latin-1 only in the bytes 80 to 9F. Reading and writing
// give exactly what Qt's "windows-1252" converter gives, without loading the
// converter library and its data for every start.
namespace Windows1252 {

// Every byte becomes one character; the five bytes that the code page leaves
// undefined (81 8D 8F 90 9D) become the control characters of the same number.
QString decode(QByteArrayView bytes);

// Each character that the code page holds becomes its byte. Any other one
// becomes the substitute byte 1A, a pair of surrogates counting as one
// character and a lone surrogate as one, except the invisible format
// characters (zero-width spaces and joiners, direction marks, variation
// selectors, tags and the like), which are left out. A high surrogate at the
// very end, still waiting for its pair, is left out too.
QByteArray encode(QStringView text);

} // namespace Windows1252
