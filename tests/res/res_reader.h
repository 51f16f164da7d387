// A reader of compiled resources, written from the formats alone: .res images, the resource
// section of a Windows program, and the dialog, string, version formats inside them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

struct NameOrId {
  bool isId = true;
  uint16_t id = 0;
  std::u16string name;
};

struct Entry {
  NameOrId type, name;
  uint16_t memoryFlags = 0, language = 0;
  std::vector<uint8_t> data;
};

// Both throw std::runtime_error when the file breaks its format.
std::vector<Entry> ReadRes(const std::vector<uint8_t> &image);
// The resource directory of a PE file (32- or 64-bit), as the entries a .res image would hold.
std::vector<Entry> ReadPeResources(const std::vector<uint8_t> &file);
const Entry *Find(const std::vector<Entry> &entries, uint16_t type, uint16_t name);

// Little-endian cursor over resource data; reading past the end throws.
class Cursor {
public:
  explicit Cursor(const std::vector<uint8_t> &d, size_t at = 0) : d_(d), at_(at) {}
  uint32_t U8();
  uint32_t U16();
  uint32_t U32();
  int16_t S16() { return int16_t(U16()); }
  std::u16string Sz();
  NameOrId SzOrId();
  void Align4() { at_ = (at_ + 3) & ~size_t(3); }
  size_t At() const { return at_; }
  void Seek(size_t at) { at_ = at; }

private:
  const std::vector<uint8_t> &d_;
  size_t at_;
};

struct Item {
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  int32_t id = 0;
  NameOrId cls, title;
  uint16_t extraBytes = 0; // creation data after the title
};

struct Dialog {
  bool ex = false;
  uint32_t helpId = 0, exStyle = 0, style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  NameOrId menu, cls;
  std::u16string caption, face;
  uint16_t pointSize = 0, weight = 0;
  uint8_t italic = 0, charset = 0;
  std::vector<Item> items;
};
Dialog ReadDialog(const std::vector<uint8_t> &data);

// The strings of a string table block (16 entries).
std::vector<std::u16string> ReadStringBlock(const std::vector<uint8_t> &data);

struct VersionNode {
  std::u16string key;
  uint16_t type = 0, valueLength = 0;
  std::vector<uint8_t> value;
  std::vector<VersionNode> children;
};
VersionNode ReadVersion(const std::vector<uint8_t> &data);

// Throws std::runtime_error when the file cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::string &path);

} // namespace restest
