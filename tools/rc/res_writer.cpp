#include "resource.h"

namespace rc {

std::vector<uint8_t> WriteResFile(const std::vector<Resource> &resources) {
  ByteWriter out;
  // The leading empty entry marks the file as a 32-bit resource file.
  out.U32(0);
  out.U32(0x20);
  out.U16(0xFFFF);
  out.U16(0);
  out.U16(0xFFFF);
  out.U16(0);
  for (int i = 0; i < 4; ++i) out.U32(0);
  for (const Resource &r : resources) {
    ByteWriter header;
    header.SzOrId(r.type);
    header.SzOrId(r.name);
    header.Align4();
    header.U32(0); // data version
    header.U16(r.memoryFlags);
    header.U16(r.language);
    header.U32(r.version);
    header.U32(r.characteristics);
    out.U32(uint32_t(r.data.size()));
    out.U32(uint32_t(header.Size() + 8));
    out.Bytes(header.bytes);
    out.Bytes(r.data);
    out.Align4();
  }
  return std::move(out.bytes);
}

} // namespace rc
