// Compiled resources and the binary pieces they are made of.
#pragma once

#include "diagnostics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A resource type or name: an ordinal, or a string (stored upper-case, as the compilers do).
struct NameOrId {
  bool isId = true;
  uint16_t id = 0;
  std::u16string name;
  static NameOrId Id(uint16_t v) { return {true, v, {}}; }
  bool operator==(const NameOrId &o) const { return isId == o.isId && (isId ? id == o.id : name == o.name); }
};

// Memory flags of the .res header.
enum : uint16_t { kMoveable = 0x0010, kPure = 0x0020, kPreload = 0x0040, kDiscardable = 0x1000 };

struct Resource {
  NameOrId type, name;
  uint16_t language = 0;
  uint16_t memoryFlags = kMoveable | kPure | kDiscardable;
  uint32_t version = 0, characteristics = 0;
  std::vector<uint8_t> data;
  Location where;
};

// Little-endian writer of the binary structures; strings are UTF-16 with a terminator.
class ByteWriter {
public:
  std::vector<uint8_t> bytes;
  void U8(uint32_t v) { bytes.push_back(uint8_t(v)); }
  void U16(uint32_t v) { U8(v); U8(v >> 8); }
  void U32(uint32_t v) { U16(v); U16(v >> 16); }
  void Sz(const std::u16string &s) {
    for (char16_t c : s) U16(c);
    U16(0);
  }
  // 0xFFFF and the ordinal, or the string.
  void SzOrId(const NameOrId &n) {
    if (n.isId) { U16(0xFFFF); U16(n.id); } else Sz(n.name);
  }
  void Align4() { while (bytes.size() % 4) U8(0); }
  void Bytes(const std::vector<uint8_t> &b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
  void Patch16(size_t at, uint32_t v) { bytes[at] = uint8_t(v); bytes[at + 1] = uint8_t(v >> 8); }
  size_t Size() const { return bytes.size(); }
};

// The 32-bit .res image: the empty leading entry, then every resource, each DWORD-aligned.
std::vector<uint8_t> WriteResFile(const std::vector<Resource> &resources);

} // namespace rc
