// Reading the 32-bit .res format: a sequence of headers and data, each DWORD-aligned, after an
// empty leading entry.
#include "resource_table.h"
#include "w32/cp1252.h"

#include <cstdio>
#include <cstring>

namespace w32::res {
namespace {

// Built byte by byte as little-endian, so neither the alignment of p nor the host's byte order
// matters.
uint32_t Rd16(const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Rd32(const unsigned char *p) { return Rd16(p) | Rd16(p + 2) << 16; }

// Names are compared in their Windows-1252 form.

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// A type or name field at p (limit end): 0xFFFF + ordinal or a terminated UTF-16 string.
const unsigned char *ReadKey(const unsigned char *p, const unsigned char *end, Key &key) {
  if (end - p < 2) return nullptr;
  if (Rd16(p) == 0xFFFF) {
    if (end - p < 4) return nullptr;
    key.isId = true;
    key.id = WORD(Rd16(p + 2));
    return p + 4;
  }
  key.isId = false;
  key.name.clear();
  for (; end - p >= 2; p += 2) {
    uint32_t u = Rd16(p);
    if (u == 0) return p + 2;
    key.name += Upper(UnicodeToCp1252(u));
  }
  return nullptr;
}

} // namespace

bool ParseResImage(Module &m, HMODULE handle, const unsigned char *data, size_t size) {
  std::vector<Entry> found;
  size_t at = 0;
  while (at + 8 <= size) {
    const unsigned char *h = data + at;
    uint32_t dataSize = Rd32(h), headerSize = Rd32(h + 4);
    // Sizes are compared with what remains instead of being added up, so a huge value cannot wrap.
    // The header test comes before the data test, whose subtraction relies on it.
    if (headerSize < 16 + 8 || headerSize > size - at || dataSize > size - at - headerSize) {
      std::fprintf(stderr, "resources: malformed resource image (entry at offset %zu runs past its end)\n", at);
      return false;
    }
    const unsigned char *end = h + headerSize;
    Entry e;
    const unsigned char *p = ReadKey(h + 8, end, e.type);
    if (p) p = ReadKey(p, end, e.name);
    // The fixed fields start at the next DWORD boundary counted from data: offset 42 becomes 44.
    // This may step past end, which the signed difference below catches.
    if (p) p = data + ((size_t(p - data) + 3) & ~size_t(3));
    if (!p || end - p < 16) {
      std::fprintf(stderr, "resources: malformed resource image (bad header at offset %zu)\n", at);
      return false;
    }
    e.language = WORD(Rd16(p + 6));
    // Points into the image without a copy, so the image must outlive the module's entries.
    e.data = h + headerSize;
    e.size = dataSize;
    bool leading = dataSize == 0 && e.type.isId && e.type.id == 0;
    if (!leading) found.push_back(e);
    // An entry ending at offset 69 puts the next one at 72.
    at = (at + headerSize + dataSize + 3) & ~size_t(3);
  }
  // Runs only once the whole image has passed. Each handle stores the entry's index, so entries
  // must keep their positions afterwards.
  for (Entry &e : found) {
    m.entries.push_back(e);
    m.entries.back().handle = AddEntryHandle(handle, m.entries.size() - 1);
  }
  return true;
}

Key KeyFromArgument(LPCSTR arg) {
  Key k;
  // Tested first, because an ordinal in pointer form must not be dereferenced.
  if (IS_INTRESOURCE(arg)) {
    k.id = WORD(uintptr_t(arg));
    return k;
  }
  if (arg[0] == '#') {
    unsigned v = 0;
    bool digits = arg[1] != 0;
    for (const char *p = arg + 1; *p; ++p) {
      // Stopping once v exceeds 0xFFFF keeps a long digit string from overflowing it. "#123"
      // becomes ordinal 123, while "#", "#12a" and "#70000" fall through and are kept as names.
      if (*p < '0' || *p > '9' || v > 0xFFFF)
        digits = false;
      else
        v = v * 10 + unsigned(*p - '0');
    }
    if (digits && v <= 0xFFFF) {
      k.id = WORD(v);
      return k;
    }
  }
  k.isId = false;
  for (const char *p = arg; *p; ++p) k.name += Upper(*p);
  return k;
}

bool KeyEquals(const Key &a, const Key &b) { return a.isId == b.isId && (a.isId ? a.id == b.id : a.name == b.name); }

} // namespace w32::res
