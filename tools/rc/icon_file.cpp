/*
 * Splits an icon or cursor file into one resource for each image and a group resource that lists
 * them. The file's directory is checked and walked once; each entry yields an image resource and a
 * line of the new directory, where the image's id takes the place of its file offset. The group
 * goes out last, after all its images.
 */
#include "icon_file.h"

namespace rc {
namespace {
// Little-endian reads without a bounds check; callers compare sizes first.
uint32_t Rd16(const std::vector<uint8_t> &b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t Rd32(const std::vector<uint8_t> &b, size_t at) { return Rd16(b, at) | Rd16(b, at + 2) << 16; }
} // namespace

void AddIconFile(const std::vector<uint8_t> &file, bool cursor, const Resource &group, uint16_t &nextImageId,
                 std::vector<Resource> &out, const std::string &fileName) {
  auto bad = [&](const std::string &why) { return Error(group.where, "bad " + std::string(cursor ? "cursor" : "icon") + " file '" + fileName + "': " + why); };
  if (file.size() < 6) throw bad("too short");
  uint32_t type = Rd16(file, 2), count = Rd16(file, 4);
  if (Rd16(file, 0) != 0 || type != (cursor ? 2u : 1u)) throw bad(cursor ? "not a cursor file" : "not an icon file");
  if (count == 0) throw bad("no images");
  // Six bytes of header and 16 for each entry: three images need at least 54 bytes.
  if (file.size() < 6 + size_t(count) * 16) throw bad("directory cut short");

  ByteWriter dir;
  dir.U16(0);
  dir.U16(type);
  dir.U16(count);
  for (uint32_t i = 0; i < count; ++i) {
    size_t e = 6 + size_t(i) * 16;
    uint32_t width = file[e], height = file[e + 1], colors = file[e + 2];
    uint32_t planes = Rd16(file, e + 4), bits = Rd16(file, e + 6); // hot spot in a cursor file
    uint32_t size = Rd32(file, e + 8), offset = Rd32(file, e + 12);
    // The offset is tested first so that the subtraction cannot wrap. In a 100-byte file, offset
    // 90 with size 20 fails because only 10 bytes remain.
    if (size == 0 || offset > file.size() || size > file.size() - offset) throw bad("image " + std::to_string(i + 1) + " lies outside the file");
    std::vector<uint8_t> image(file.begin() + offset, file.begin() + offset + size);
    // Planes and depth as the image's own header gives them, when it has one.
    uint32_t imgPlanes = 1, imgBits = bits;
    // A 40-byte BITMAPINFOHEADER starts with its own size; PNG images do not match and keep the
    // values set above.
    if (size >= 40 && Rd32(image, 0) == 40) {
      imgPlanes = Rd16(image, 12);
      imgBits = Rd16(image, 14);
    }
    // The counter runs on across calls, and stopping here keeps it from wrapping round to ids
    // already given out.
    if (nextImageId == 0xFFFF) throw Error(group.where, "too many icon and cursor images");
    uint16_t id = nextImageId++;

    Resource img;
    img.type = NameOrId::Id(cursor ? 1 : 3);
    img.name = NameOrId::Id(id);
    img.language = group.language;
    img.memoryFlags = kMoveable | kDiscardable;
    img.where = group.where;
    if (cursor) {
      ByteWriter w;
      w.U16(planes); // hot spot x
      w.U16(bits);   // hot spot y
      w.Bytes(image);
      img.data = std::move(w.bytes);
      // The file has one byte for each dimension, with 0 for 256; the cursor group has room for
      // the real number.
      dir.U16(width ? width : 256);
      dir.U16((height ? height : 256) * 2); // the height of both masks, as the group stores it
      dir.U16(imgPlanes);
      dir.U16(imgBits);
      // The four extra bytes are the hot spot written in front of the image.
      dir.U32(size + 4);
    } else {
      img.data = std::move(image);
      dir.U8(width);
      dir.U8(height);
      dir.U8(colors);
      dir.U8(0);
      // The directory's own values win, and zeros are filled in from the image header.
      dir.U16(planes ? planes : imgPlanes);
      dir.U16(bits ? bits : imgBits);
      dir.U32(size);
    }
    dir.U16(id);
    out.push_back(std::move(img));
  }
  // Type, name, language and flags come from the caller's group; only the data is new.
  Resource g = group;
  g.data = std::move(dir.bytes);
  out.push_back(std::move(g));
}

} // namespace rc
