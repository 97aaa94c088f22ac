/*
 * Decodes PNG bytes into RGBA pixels with the top row first, so that a test can look at single
 * pixels of a drawing. decodePng makes one pass over the chunks to collect the header, the palette
 * and the compressed data, inflates that data in one go, then undoes the row filters and widens
 * each pixel to four channels. Failure is reported through the error text rather than an
 * exception. Test it before calling at(), since a failed result has no pixels even when its width
 * and height are already filled in.
 */
#ifndef PNGIMAGE_H
#define PNGIMAGE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>

namespace testing_support {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A decoded picture, rows from the top.
struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  /// Why decoding failed; empty on success.
  std::string error;

  // There is no range check: x must lie in 0 to width-1 and y in 0 to height-1. At width 10, at(3,
  // 2) reads pixels[23].
  const Rgba& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

namespace png_detail {

// Reads four bytes, which the caller must have checked are there. Each is widened to unsigned 32
// bits before shifting, so a high first byte cannot run into a sign bit. Bytes 0, 0, 1, 2 give
// 258.
inline uint32_t bigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Picks whichever of a (left), b (above) and c (above left) is nearest to a + b - c, with ties
// going to a, then b. For a=10, b=20, c=12 the estimate is 18, the distances are 8, 2 and 6, and b
// wins.
inline unsigned char paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<unsigned char>(a);
  return static_cast<unsigned char>(pb <= pc ? b : c);
}

}  // namespace png_detail

/// Decodes the 8-bit, non-interlaced PNG files that the renderers write
/// (grey, grey+alpha, RGB, RGBA, palette). QtCore's zlib does the inflating,
/// so the tests need no image library.
inline PngImage decodePng(const std::string& file_bytes) {
  using png_detail::bigEndian;
  PngImage image;
  const auto* data = reinterpret_cast<const unsigned char*>(file_bytes.data());
  const size_t size = file_bytes.size();
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 8 || !std::equal(signature, signature + 8, data)) {
    image.error = "not a PNG file";
    return image;
  }
  // The -1 stands for no header read, so a file without a usable IHDR ends with zero channels and
  // is rejected below.
  int depth = 0, colour = -1, interlace = 0;
  std::vector<Rgba> palette;
  QByteArray idat;
  bool ended = false;
  // Length, type and checksum take 12 bytes even for an empty chunk. When fewer remain before
  // IEND, ended stays false and the file counts as truncated.
  for (size_t pos = 8; pos + 12 <= size && !ended;) {
    const uint32_t length = bigEndian(data + pos);
    const std::string type(reinterpret_cast<const char*>(data + pos + 4), 4);
    // The loop condition guarantees that this subtraction does not wrap.
    if (length > size - pos - 12) {
      image.error = "chunk " + type + " runs past the end of the file";
      return image;
    }
    const unsigned char* body = data + pos + 8;
    // Fields up to body[12] are read, hence the 13 bytes. A size too large for int turns negative
    // and fails the check after the loop.
    if (type == "IHDR" && length >= 13) {
      image.width = int(bigEndian(body));
      image.height = int(bigEndian(body + 4));
      depth = body[8];
      colour = body[9];
      interlace = body[12];
    } else if (type == "PLTE") {
      // An incomplete last triple is dropped: 7 bytes give two entries. Entries start opaque until
      // a tRNS chunk lowers their alpha.
      for (uint32_t i = 0; i + 2 < length; i += 3) palette.push_back({body[i], body[i + 1], body[i + 2], 255});
    } else if (type == "tRNS" && colour == 3) {
      // Works on entries already read, so PLTE has to come first. Entries beyond the chunk's
      // length stay opaque.
      for (uint32_t i = 0; i < length && i < palette.size(); ++i) palette[i].a = body[i];
    } else if (type == "IDAT") {
      // The compressed stream may be split over several IDAT chunks; it inflates only when joined
      // in file order.
      idat.append(reinterpret_cast<const char*>(body), qsizetype(length));
    } else if (type == "IEND") {
      ended = true;
    }
    // Steps over the checksum too, which is not compared.
    pos += 12 + size_t(length);
  }
  int channels = 0;
  switch (colour) {
    case 0: channels = 1; break;
    case 2: channels = 3; break;
    case 3: channels = 1; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: break;
  }
  // The limit of 16384 a side keeps raw_size at or below 16384 * 65537 bytes, which fits the
  // four-byte length that qUncompress reads.
  if (!ended || channels == 0 || depth != 8 || interlace != 0 || image.width <= 0 || image.height <= 0 ||
      image.width > 1 << 14 || image.height > 1 << 14) {
    image.error = "unsupported or truncated PNG (colour type " + std::to_string(colour) + ", depth " +
                  std::to_string(depth) + ", interlace " + std::to_string(interlace) + ")";
    return image;
  }
  const size_t stride = size_t(image.width) * size_t(channels);
  // Each row is preceded by one byte naming its filter.
  const size_t raw_size = size_t(image.height) * (stride + 1);
  // qUncompress wants the inflated length in front of the zlib stream.
  QByteArray framed(4, '\0');
  // Most significant byte first: a raw_size of 258 becomes 0, 0, 1, 2.
  for (int i = 0; i < 4; ++i) framed[i] = char((raw_size >> (24 - 8 * i)) & 0xFF);
  framed.append(idat);
  const QByteArray raw = qUncompress(framed);
  // qUncompress returns an empty array on failure, which also lands here because raw_size is at
  // least 2.
  if (size_t(raw.size()) != raw_size) {
    image.error = "image data inflates to " + std::to_string(raw.size()) + " bytes, expected " +
                  std::to_string(raw_size);
    return image;
  }

  // The row above the first one counts as zeros, so the filters need no special case at the top.
  std::vector<unsigned char> previous(stride, 0), row(stride);
  image.pixels.resize(size_t(image.width) * size_t(image.height));
  const auto* in = reinterpret_cast<const unsigned char*>(raw.constData());
  for (int y = 0; y < image.height; ++y) {
    const unsigned char filter = *in++;
    for (size_t i = 0; i < stride; ++i) {
      // Neighbours are one whole pixel apart, so red is predicted from red. They come from decoded
      // rows, not from the filtered input.
      const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0;
      const int b = previous[i];
      const int c = i >= size_t(channels) ? previous[i - size_t(channels)] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        // The sum is taken in int and does not wrap: 200 and 100 average to 150.
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = png_detail::paeth(a, b, c); break;
        default:
          image.error = "unknown row filter " + std::to_string(filter);
          image.pixels.clear();
          return image;
      }
      // The cast wraps modulo 256 as the format requires: 200 + 100 gives 44.
      row[i] = static_cast<unsigned char>(in[i] + predicted);
    }
    in += stride;
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = &row[size_t(x) * size_t(channels)];
      Rgba& out = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
      switch (colour) {
        case 0: out = {p[0], p[0], p[0], 255}; break;
        case 2: out = {p[0], p[1], p[2], 255}; break;
        // An index past the palette becomes transparent black instead of reading out of range.
        case 3: out = p[0] < palette.size() ? palette[p[0]] : Rgba{}; break;
        case 4: out = {p[0], p[0], p[0], p[1]}; break;
        default: out = {p[0], p[1], p[2], p[3]}; break;
      }
    }
    // The decoded row becomes the one above. The old bytes left in row do no harm, as each is
    // overwritten before it is read as a left neighbour.
    previous.swap(row);
  }
  return image;
}

}  // namespace testing_support

#endif
