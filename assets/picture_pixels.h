#pragma once

#include <QImage>

#include <span>
#include <string_view>

// The pixels of one built-in picture as the program holds them: worked out
// from the committed picture file when the program is built (by
// kelvatron_embed_pictures) and compiled in as read-only data, so that showing
// a picture decodes, decompresses and copies nothing.
struct PicturePixels {
    // The file's path under assets/pictures/, such as "glyphs/0.bmp".
    std::string_view name;
    int width;
    int height;
    // RGB32 for an opaque picture, ARGB32_Premultiplied for one with
    // transparent pixels: the formats a pixmap keeps as they are.
    QImage::Format format;
    // width * 4 bytes a line, top line first, 32-bit aligned.
    const uchar* pixels;
};

// Every embedded picture, sorted by name.
std::span<const PicturePixels> embeddedPictures();
