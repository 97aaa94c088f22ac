/*
 * Renders SVG text to RGBA pixels without touching the disk. renderSvg pipes the document into
 * rsvg-convert, collects the PNG from its standard output and hands it to decodePng, which
 * rebuilds the rows and adds alpha where there is none. A failure at any of these steps comes back
 * as error text with an empty rgba, so check error before calling at(). haveSvgRenderer lets a
 * test ask for the tool first; renderSvg does not call it and reports a missing tool as not
 * started.
 */
#ifndef SVGRASTER_H
#define SVGRASTER_H

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace testing_support {

/// An SVG document rendered to pixels by rsvg-convert, rows from the top.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // four bytes per pixel
  /// Why there is no picture; empty on success.
  std::string error;

  // Points at the red byte, followed by green, blue and alpha. There is no range check, and the
  // pointer lasts only as long as rgba is neither resized nor destroyed. At width 10, at(3, 2)
  // starts at byte 92.
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

namespace raster_detail {

// The inner casts matter where char is signed: a byte such as 0x89 would otherwise widen to a
// negative number and set all the higher bits.
inline uint32_t bigEndian(const QByteArray& b, qsizetype at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
         uint32_t(uint8_t(b[at + 3]));
}

// Ties prefer a, then b, then c. Another order would decode some rows wrongly, and the error would
// spread to the pixels predicted from them.
inline int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Only what rsvg-convert writes: 8-bit RGB or RGBA, not interlaced.
inline Raster decodePng(const QByteArray& png) {
  Raster r;
  if (png.size() < 8 || png.left(8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) {
    r.error = "not a PNG";
    return r;
  }
  int depth = 0, colour = 0, interlace = 0;
  QByteArray idat;
  for (qsizetype at = 8; at + 12 <= png.size();) {
    const uint32_t length = bigEndian(png, at);
    const QByteArray type = png.mid(at + 4, 4);
    // A chunk cut short ends the loop without an error of its own; the missing data then shows up
    // in the layout or size check.
    if (at + 12 + qsizetype(length) > png.size()) break;
    const QByteArray data = png.mid(at + 8, length);
    if (type == "IHDR" && length >= 13) {
      r.width = int(bigEndian(data, 0));
      r.height = int(bigEndian(data, 4));
      depth = uint8_t(data[8]);
      colour = uint8_t(data[9]);
      interlace = uint8_t(data[12]);
    } else if (type == "IDAT") {
      idat += data;
    }
    at += 12 + qsizetype(length);
  }
  // Zero channels marks a colour type that is not handled, including a file without a header,
  // where colour is still 0.
  const int channels = colour == 6 ? 4 : colour == 2 ? 3 : 0;
  if (depth != 8 || channels == 0 || interlace != 0 || r.width <= 0 || r.height <= 0) {
    r.error = "unsupported PNG layout";
    return r;
  }
  const size_t stride = size_t(r.width) * size_t(channels);
  // One filter byte comes before each row: ten RGB pixels take 31 bytes.
  const size_t expected = size_t(r.height) * (stride + 1);
  // qUncompress wants the size of the result in front of the zlib stream.
  QByteArray framed(4, '\0');
  for (int i = 0; i < 4; ++i) framed[i] = char((expected >> (24 - 8 * i)) & 0xff);
  const QByteArray raw = qUncompress(framed + idat);
  // A failed qUncompress gives an empty array, so damaged data is caught here as well.
  if (size_t(raw.size()) != expected) {
    r.error = "the image data does not inflate to its size";
    return r;
  }
  std::vector<uint8_t> rows(size_t(r.height) * stride);
  for (int y = 0; y < r.height; ++y) {
    const uint8_t filter = uint8_t(raw[qsizetype(size_t(y) * (stride + 1))]);
    const uint8_t* in = reinterpret_cast<const uint8_t*>(raw.constData()) + size_t(y) * (stride + 1) + 1;
    uint8_t* out = &rows[size_t(y) * stride];
    // The first row has nothing above it, and its upper neighbours count as zero.
    const uint8_t* up = y > 0 ? out - stride : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      // Reads from out, not in, because the filters predict from bytes already decoded.
      const int a = i >= size_t(channels) ? out[i - channels] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= size_t(channels) ? up[i - channels] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = paeth(a, b, c); break;
        default:
          r.error = "unknown PNG row filter";
          return r;
      }
      // The addition wraps modulo 256, which undoes the encoder's wrapped subtraction.
      out[i] = uint8_t(in[i] + predicted);
    }
  }
  r.rgba.resize(size_t(r.width) * size_t(r.height) * 4);
  // With three channels, k = 3 is past the source pixel and yields 255, so RGB pictures come out
  // opaque.
  for (size_t p = 0; p < size_t(r.width) * size_t(r.height); ++p)
    for (int k = 0; k < 4; ++k) r.rgba[p * 4 + k] = k < channels ? rows[p * size_t(channels) + k] : 255;
  return r;
}

}  // namespace raster_detail

/// Whether rsvg-convert (Debian package librsvg2-bin) is on PATH.
inline bool haveSvgRenderer() { return !QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty(); }

/// Renders an SVG document at the given zoom.
inline Raster renderSvg(const std::string& document, int zoom) {
  QProcess rsvg;
  rsvg.start(QStringLiteral("rsvg-convert"),
             {QStringLiteral("--zoom"), QString::number(zoom), QStringLiteral("--format"), QStringLiteral("png")});
  Raster failed;
  if (!rsvg.waitForStarted()) {
    failed.error = "rsvg-convert did not start";
    return failed;
  }
  rsvg.write(document.data(), qint64(document.size()));
  // Signals the end of the input. Without it rsvg-convert would go on waiting for more of the
  // document until the time limit.
  rsvg.closeWriteChannel();
  // The wait also moves the pending input and output through the pipes, so a large picture does
  // not block the child. After two minutes the run counts as failed, and destroying rsvg ends a
  // process still running.
  if (!rsvg.waitForFinished(120000) || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
    failed.error = "rsvg-convert failed: " + rsvg.readAllStandardError().toStdString();
    return failed;
  }
  return raster_detail::decodePng(rsvg.readAllStandardOutput());
}

}  // namespace testing_support

#endif
