/*
 * Decodes little-endian resource bytes into the structs of the header. ReadRes splits a whole
 * image into entries, and the data of one entry then goes to ReadDialog, ReadStringBlock or
 * ReadVersion, whichever suits its type. They walk a Cursor over the caller's bytes in stored
 * order, and a read beyond the end throws std::runtime_error. Seek and Align4 check nothing, so a
 * bad position is noticed only by the next read or by a comparison with the size.
 */
#include "res_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace restest {

uint32_t Cursor::U8() {
  if (at_ + 1 > d_.size()) throw std::runtime_error("read past the end");
  return d_[at_++];
}
uint32_t Cursor::U16() {
  // Read in its own statement because the operands of | have no fixed order of evaluation; bytes
  // 34 12 give 0x1234.
  uint32_t lo = U8();
  return lo | U8() << 8;
}
uint32_t Cursor::U32() {
  uint32_t lo = U16();
  return lo | U16() << 16;
}
std::u16string Cursor::Sz() {
  std::u16string s;
  for (uint32_t c; (c = U16()) != 0;) s += char16_t(c);
  return s;
}
NameOrId Cursor::SzOrId() {
  NameOrId n;
  size_t mark = at_;
  // 0xFFFF announces an ordinal in the next word: FF FF 80 00 gives id 0x80. Any other word is
  // already text, so the cursor goes back to it; a lone zero word gives an empty name.
  if (U16() == 0xFFFF) {
    n.id = uint16_t(U16());
    return n;
  }
  at_ = mark;
  n.isId = false;
  n.name = Sz();
  return n;
}

std::vector<Entry> ReadRes(const std::vector<uint8_t> &image) {
  std::vector<Entry> out;
  Cursor c(image);
  // The leading empty entry.
  if (image.size() < 32 || c.U32() != 0 || c.U32() != 32) throw std::runtime_error("no leading empty entry");
  c.Seek(32);
  while (c.At() < image.size()) {
    size_t start = c.At();
    uint32_t dataSize = c.U32(), headerSize = c.U32();
    Entry e;
    e.type = c.SzOrId();
    e.name = c.SzOrId();
    c.Align4();
    c.U32(); // data version
    e.memoryFlags = uint16_t(c.U16());
    e.language = uint16_t(c.U16());
    c.U32();
    c.U32();
    // headerSize counts from the entry's start; with an ordinal type and name it is 8 + 4 + 4 + 16
    // = 32.
    if (c.At() != start + headerSize) throw std::runtime_error("header size does not match its fields");
    if (start + headerSize + dataSize > image.size()) throw std::runtime_error("data past the end");
    e.data.assign(image.begin() + long(start + headerSize), image.begin() + long(start + headerSize + dataSize));
    c.Seek(start + headerSize + dataSize);
    // dataSize leaves out the padding. An unpadded last entry may put the cursor past the image,
    // which just ends the loop.
    c.Align4();
    out.push_back(std::move(e));
  }
  return out;
}

// The first match wins whatever its language; the pointer refers into `entries`.
const Entry *Find(const std::vector<Entry> &entries, uint16_t type, uint16_t name) {
  for (const Entry &e : entries)
    if (e.type.isId && e.type.id == type && e.name.isId && e.name.id == name) return &e;
  return nullptr;
}

Dialog ReadDialog(const std::vector<uint8_t> &data) {
  Dialog d;
  Cursor c(data);
  if (data.size() >= 4 && data[0] == 1 && data[1] == 0 && data[2] == 0xFF && data[3] == 0xFF) {
    d.ex = true;
    c.U32();
    d.helpId = c.U32();
    d.exStyle = c.U32();
    d.style = c.U32();
  } else {
    d.style = c.U32();
    d.exStyle = c.U32();
  }
  uint32_t count = c.U16();
  d.x = c.S16();
  d.y = c.S16();
  d.cx = c.S16();
  d.cy = c.S16();
  d.menu = c.SzOrId();
  d.cls = c.SzOrId();
  d.caption = c.Sz();
  if (d.style & 0x40) { // DS_SETFONT
    d.pointSize = uint16_t(c.U16());
    if (d.ex) {
      d.weight = uint16_t(c.U16());
      d.italic = uint8_t(c.U8());
      d.charset = uint8_t(c.U8());
    }
    d.face = c.Sz();
  }
  for (uint32_t i = 0; i < count; ++i) {
    c.Align4();
    Item it;
    if (d.ex) {
      it.helpId = c.U32();
      it.exStyle = c.U32();
      it.style = c.U32();
    } else {
      it.style = c.U32();
      it.exStyle = c.U32();
    }
    it.x = c.S16();
    it.y = c.S16();
    it.cx = c.S16();
    it.cy = c.S16();
    // Sign extension makes a classic 0xFFFF the same -1 as an extended 0xFFFFFFFF.
    it.id = d.ex ? int32_t(c.U32()) : int16_t(c.U16());
    it.cls = c.SzOrId();
    it.title = c.SzOrId();
    it.extraBytes = uint16_t(c.U16());
    c.Seek(c.At() + it.extraBytes);
    d.items.push_back(it);
  }
  // Seek may have skipped creation data that is not there, and after the last item no read would
  // notice.
  if (c.At() > data.size()) throw std::runtime_error("dialog past the end");
  return d;
}

std::vector<std::u16string> ReadStringBlock(const std::vector<uint8_t> &data) {
  std::vector<std::u16string> out;
  Cursor c(data);
  for (int i = 0; i < 16; ++i) {
    // Strings carry a length and no terminator; an unused id is a zero length.
    uint32_t n = c.U16();
    std::u16string s;
    for (uint32_t k = 0; k < n; ++k) s += char16_t(c.U16());
    out.push_back(s);
  }
  if (c.At() != data.size()) throw std::runtime_error("string block has trailing bytes");
  return out;
}

namespace {
VersionNode ReadNode(Cursor &c, size_t limit) {
  VersionNode n;
  size_t start = c.At();
  uint32_t length = c.U16();
  n.valueLength = uint16_t(c.U16());
  n.type = uint16_t(c.U16());
  n.key = c.Sz();
  c.Align4();
  // Type 1 is text, counted in UTF-16 units: a valueLength of 3 takes 6 bytes.
  size_t valueBytes = n.type == 1 ? size_t(n.valueLength) * 2 : n.valueLength;
  for (size_t i = 0; i < valueBytes; ++i) n.value.push_back(uint8_t(c.U8()));
  size_t end = start + length;
  if (end > limit) throw std::runtime_error("version node longer than its parent");
  // A node shorter than its own header and value would be read again and again.
  if (c.At() > end) throw std::runtime_error("version node shorter than its header and value");
  for (;;) {
    c.Align4();
    if (c.At() >= end) break;
    n.children.push_back(ReadNode(c, end));
  }
  // Alignment may have passed `end`; the caller's loop aligns again for the next sibling.
  c.Seek(end);
  return n;
}
} // namespace

VersionNode ReadVersion(const std::vector<uint8_t> &data) {
  Cursor c(data);
  VersionNode root = ReadNode(c, data.size());
  return root;
}

std::vector<uint8_t> ReadFileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace restest
