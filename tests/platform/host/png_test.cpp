/*
 * Writes small pixel views with the host's PNG writer and reads the result back through libpng
 * itself, so the writer is not checked against its own reader. The failing cases need an error
 * result, and for an unwritable path a message that names it.
 */
#include "host/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path TempFile(const char *name) {
  return std::filesystem::temp_directory_path() /
         (std::string("kolvane-host-") + std::to_string(getpid()) + "-" + name);
}

TEST(Png, WritesRgbPixelsThatReadBackTheSame) {
  // A 3 x 2 view inside a wider buffer, so the stride is honoured.
  std::vector<uint32_t> buffer = {0xFF0000, 0x00FF00, 0x0000FF, 0xDEAD, 0x123456, 0xFFFFFF, 0x000000, 0xBEEF};
  // Three pixels wide, two high, four from one row to the next: the second row starts at index 4,
  // and 0xDEAD and 0xBEEF lie outside the view and must not reach the file.
  w32::SurfaceView view{buffer.data(), 3, 2, 4};
  auto path = TempFile("rgb.png");
  std::string error;
  ASSERT_TRUE(host::WritePng(view, path.string(), error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, 0u); // 8-bit RGB, no alpha
  // Until here `format` describes the file; now it asks for the output layout, and PNG_IMAGE_SIZE
  // depends on it: 3 x 2 pixels of 3 bytes make 18.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  std::vector<uint32_t> got;
  for (size_t i = 0; i < rgb.size(); i += 3)
    got.push_back(uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
  EXPECT_EQ(got, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000}));
  std::filesystem::remove(path);
}

TEST(Png, BadViewOrPathIsAnErrorNotAFile) {
  std::string error;
  EXPECT_FALSE(host::WritePng(w32::SurfaceView{}, TempFile("none.png").string(), error));
  EXPECT_FALSE(std::filesystem::exists(TempFile("none.png")));
  // This view is valid, so only the path can make the call fail.
  uint32_t px = 0;
  EXPECT_FALSE(host::WritePng(w32::SurfaceView{&px, 1, 1, 1}, "/nonexistent/dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent/dir/x.png: "), std::string::npos) << error;
}

} // namespace
