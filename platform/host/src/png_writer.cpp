/*
 * Writes a surface to a file as an 8-bit RGB PNG through libpng. The pixels are first repacked
 * into a buffer of three bytes each, then libpng writes them in one call. Failures come back as
 * false with a text that starts with the path.
 */
#include "host/png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace host {

bool WritePng(const w32::SurfaceView &view, const std::string &path, std::string &error) {
  if (!view.Valid()) {
    error = path + ": no picture to write";
    return false;
  }
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // Closes the file on every return below, the one after a longjmp included.
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(f, &std::fclose);

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Serves both failures: png is null if the first call failed, and libpng accepts that.
    png_destroy_write_struct(&png, nullptr);
    error = path + ": out of memory";
    return false;
  }
  // Rows are converted before libpng runs, so nothing with a destructor lives across its longjmp.
  std::vector<png_byte> rgb(size_t(view.width) * size_t(view.height) * 3);
  for (int y = 0; y < view.height; ++y) {
    const uint32_t *src = view.Row(y);
    png_byte *dst = &rgb[size_t(y) * size_t(view.width) * 3];
    for (int x = 0; x < view.width; ++x) {
      // Pixels are 0x00RRGGBB, so 0x008080 becomes the bytes 00 80 80; the casts drop the higher
      // bits.
      dst[3 * x + 0] = png_byte(src[x] >> 16);
      dst[3 * x + 1] = png_byte(src[x] >> 8);
      dst[3 * x + 2] = png_byte(src[x]);
    }
  }
  // These point into rgb, which must not be resized until the picture is written.
  std::vector<png_bytep> rows(size_t(view.height));
  for (int y = 0; y < view.height; ++y) rows[size_t(y)] = &rgb[size_t(y) * size_t(view.width) * 3];

  // libpng reports an error by jumping back here, so this has to be set before the writing calls.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path + ": cannot write the PNG";
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(view.width), png_uint_32(view.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  // Brings out a late write error, such as a full disk, which the closing fclose would not report.
  if (std::fflush(f) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

} // namespace host
