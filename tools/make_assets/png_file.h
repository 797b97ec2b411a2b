// WritePng: writes an image as a PNG file, 8-bit RGBA, non-interlaced.
//
// Given:    path  the file to write
//           im    the image, with its alpha channel
// Returns:  true when the whole file was written.
// Notes:    The pixel data is compressed here, by a small deflate encoder
//           (greedy LZ77 matches, the fixed Huffman codes of RFC 1951), so
//           that the same image always gives the same bytes, whatever zlib
//           the machine has. Each row takes the PNG filter with the least
//           sum of absolute byte values, the usual heuristic.
#pragma once

#include <filesystem>

#include "image.h"

bool WritePng(const std::filesystem::path& path, const Image& im);
