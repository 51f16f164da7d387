// The fuzzer's bytes read as the arguments of operations, front to back. Past the end every read
// gives zero, so any input is a whole sequence. Numbers lean towards the values that break
// arithmetic: the ends of int and of 16 bits, zero and its neighbours.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace storm {

class ByteReader {
public:
  ByteReader(const uint8_t *data, size_t size) : data_(data), size_(size) {}

  bool Empty() const { return at_ >= size_; }

  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool Bool() { return Byte() & 1; }
  // One of n choices; n > 0.
  unsigned Pick(unsigned n) { return Byte() % n; }

  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(Byte()) << (8 * i);
    return v;
  }
  int16_t I16() {
    uint16_t lo = Byte();
    return int16_t(lo | uint16_t(Byte()) << 8);
  }

  // A selector byte, then: a small signed value, a value from the table of edges, 16 bits, or 32.
  int Int() {
    static const int kEdges[] = {INT_MIN, INT_MIN + 1, -65536, -32769, -32768, -32767,      -360,   -359,
                                 -1,      0,           1,      2,      7,      359,         360,    361,
                                 512,     32767,       32768,  65535,  65536,  INT_MAX - 1, INT_MAX};
    switch (Byte() & 3) {
    case 0: return int8_t(Byte());
    case 1: return kEdges[Pick(sizeof kEdges / sizeof kEdges[0])];
    case 2: return I16();
    default: return int(U32());
    }
  }

  // A length byte, then that many bytes (fewer at the end of the input).
  std::string Text() {
    size_t n = Byte();
    std::string s;
    while (n-- > 0 && !Empty()) s += char(Byte());
    return s;
  }

private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

} // namespace storm
