// The resource section of a PE file: DOS header -> PE headers -> resource data directory -> the
// three-level tree of types, names and languages -> the data entries.
#include "res_reader.h"

#include <stdexcept>

namespace restest {
namespace {

constexpr uint32_t kSubdirectory = 0x80000000u, kNamed = 0x80000000u;

struct Section {
  uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
};

// Bytes of the file as the loader would map them, reached by their relative virtual address.
class Image {
public:
  explicit Image(const std::vector<uint8_t> &file) : file_(file) {}
  void Add(const Section &s) { sections_.push_back(s); }
  size_t Offset(uint32_t rva, uint32_t size) const {
    for (const Section &s : sections_) {
      // Past its raw data a section is zeros the file does not hold; some linkers leave the
      // virtual size 0.
      uint32_t span = s.virtualSize && s.virtualSize < s.rawSize ? s.virtualSize : s.rawSize;
      if (rva >= s.virtualAddress && rva - s.virtualAddress <= span && size <= span - (rva - s.virtualAddress)) {
        size_t at = size_t(s.rawOffset) + (rva - s.virtualAddress);
        if (at + size > file_.size()) break;
        return at;
      }
    }
    throw std::runtime_error("address " + std::to_string(rva) + " is in no section of the file");
  }

private:
  const std::vector<uint8_t> &file_;
  std::vector<Section> sections_;
};

class Tree {
public:
  Tree(const std::vector<uint8_t> &file, const Image &image, size_t base, uint32_t size)
      : file_(file), image_(image), base_(base), size_(size) {}

  void Read(std::vector<Entry> &out) {
    ForEach(0, 0, [&](const NameOrId &type, uint32_t names) {
      ForEach(names, 1, [&](const NameOrId &name, uint32_t languages) {
        ForEach(languages, 2, [&](const NameOrId &language, uint32_t leaf) {
          if (!language.isId) throw std::runtime_error("a language given by name");
          Cursor c(file_, At(leaf, 16));
          uint32_t rva = c.U32(), bytes = c.U32();
          size_t at = image_.Offset(rva, bytes);
          Entry e;
          e.type = type;
          e.name = name;
          e.language = language.id;
          e.data.assign(file_.begin() + long(at), file_.begin() + long(at + bytes));
          out.push_back(std::move(e));
        });
      });
    });
  }

private:
  // An offset within the section's directory, checked to hold `bytes`.
  size_t At(uint32_t offset, uint32_t bytes) const {
    if (offset > size_ || bytes > size_ - offset) throw std::runtime_error("resource directory entry past its end");
    return base_ + offset;
  }

  NameOrId Key(uint32_t field) const {
    NameOrId k;
    if (!(field & kNamed)) {
      if (field > 0xFFFF) throw std::runtime_error("resource ordinal above 0xFFFF");
      k.id = uint16_t(field);
      return k;
    }
    uint32_t offset = field & ~kNamed;
    Cursor c(file_, At(offset, 2));
    uint32_t length = c.U16();
    At(offset, 2 + 2 * length);
    k.isId = false;
    for (uint32_t i = 0; i < length; ++i) k.name += char16_t(c.U16());
    return k;
  }

  // Calls f(key, offset) for each entry of the directory at `offset`: a subdirectory above the
  // language level, a data entry at it.
  template <typename F> void ForEach(uint32_t offset, int level, F f) {
    Cursor c(file_, At(offset, 16));
    c.Seek(c.At() + 12);
    uint32_t count = c.U16() + c.U16();
    At(offset + 16, 8 * count);
    for (uint32_t i = 0; i < count; ++i) {
      NameOrId key = Key(c.U32());
      uint32_t target = c.U32();
      bool subdirectory = target & kSubdirectory;
      if (subdirectory != (level < 2)) throw std::runtime_error("resource tree deeper or shallower than three levels");
      f(key, target & ~kSubdirectory);
    }
  }

  const std::vector<uint8_t> &file_;
  const Image &image_;
  size_t base_;
  uint32_t size_;
};

} // namespace

std::vector<Entry> ReadPeResources(const std::vector<uint8_t> &file) {
  Cursor c(file);
  if (c.U16() != 0x5A4D) throw std::runtime_error("not a PE file (no MZ header)");
  c.Seek(0x3C);
  c.Seek(c.U32());
  if (c.U32() != 0x00004550) throw std::runtime_error("not a PE file (no PE signature)");
  c.U16(); // machine
  uint32_t sections = c.U16();
  c.Seek(c.At() + 12);
  uint32_t optionalSize = c.U16();
  c.U16(); // characteristics
  size_t optional = c.At();
  uint32_t magic = c.U16();
  size_t directories;
  if (magic == 0x10B)
    directories = optional + 96; // PE32
  else if (magic == 0x20B)
    directories = optional + 112; // PE32+
  else
    throw std::runtime_error("unknown optional header");
  c.Seek(directories - 4);
  if (c.U32() < 3) throw std::runtime_error("no resource data directory");
  c.Seek(directories + 2 * 8);
  uint32_t rsrcRva = c.U32(), rsrcSize = c.U32();
  if (rsrcRva == 0 || rsrcSize == 0) throw std::runtime_error("the file holds no resources");

  Image image(file);
  c.Seek(optional + optionalSize);
  for (uint32_t i = 0; i < sections; ++i) {
    size_t header = c.At();
    c.Seek(header + 8);
    Section s;
    s.virtualSize = c.U32();
    s.virtualAddress = c.U32();
    s.rawSize = c.U32();
    s.rawOffset = c.U32();
    image.Add(s);
    c.Seek(header + 40);
  }
  std::vector<Entry> out;
  Tree(file, image, image.Offset(rsrcRva, rsrcSize), rsrcSize).Read(out);
  return out;
}

} // namespace restest
