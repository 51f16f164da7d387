/*
 * Turns the bytes of a dialog template into a DialogTemplate. ParseDialogTemplate walks one Reader
 * front to back through the header, the optional font block and then the items, so fields must be
 * read in their stored order. A read past the end marks the Reader failed for good and later reads
 * give zeros or empties, which lets the parser test ok() rarely.
 */
#include "user/dialog_template.h"
#include "w32/cp1252.h"
#include "win32/user_controls.h"

#include <cstring>

namespace w32::dlg {

char CharFromUtf16(WORD u) { return UnicodeToCp1252(u); }

namespace {

// Bounds-checked little-endian reader over the template bytes.
class Reader {
public:
  Reader(const BYTE *p, size_t n) : p_(p), n_(n) {}
  bool ok() const { return ok_; }

  WORD Word() { return WORD(Take(2, 0) | Take(2, 1) << 8); }
  DWORD Dword() { return DWORD(Word()) | DWORD(Word()) << 16; }
  BYTE Byte() { return BYTE(Take(1, 0)); }
  // Counts from the template's start, not from the memory address: offset 6 skips 2 bytes, offset
  // 8 none.
  void AlignDword() { Skip((4 - off_ % 4) % 4); }
  void Skip(size_t k) {
    // off_ never exceeds n_, so the subtraction cannot wrap, while off_ + k could when the size is
    // SIZE_MAX.
    if (!ok_ || k > n_ - off_) {
      ok_ = false;
      return;
    }
    off_ += k;
  }
  std::vector<BYTE> Bytes(size_t k) {
    if (!ok_ || k > n_ - off_) {
      ok_ = false;
      return {};
    }
    std::vector<BYTE> v(p_ + off_, p_ + off_ + k);
    off_ += k;
    return v;
  }
  std::string String() {
    std::string s;
    for (;;) {
      WORD u = Word();
      // A failed read also gives 0, so the ok_ test ends the loop on an unterminated string.
      if (!ok_ || u == 0) break;
      s += CharFromUtf16(u);
    }
    return s;
  }
  NameOrOrdinal Name() {
    NameOrOrdinal r;
    WORD first = Word();
    if (!ok_ || first == 0) return r;
    if (first == 0xFFFF) {
      r.isOrdinal = true;
      r.ordinal = Word();
      return r;
    }
    // The first unit is already consumed as the marker, so it is put back ahead of the rest.
    r.text += CharFromUtf16(first);
    r.text += String();
    return r;
  }

private:
  // Byte `i` of the next `k` bytes; the cursor advances after the last one.
  unsigned Take(size_t k, size_t i) {
    if (!ok_ || k > n_ - off_) {
      ok_ = false;
      return 0;
    }
    unsigned b = p_[off_ + i];
    if (i + 1 == k) off_ += k;
    return b;
  }
  const BYTE *p_;
  size_t n_;
  size_t off_ = 0;
  bool ok_ = true;
};

std::string PredefinedClass(WORD atom) {
  switch (atom) {
  case 0x0080: return "Button";
  case 0x0081: return "Edit";
  case 0x0082: return "Static";
  case 0x0083: return "ListBox";
  case 0x0084: return "ScrollBar";
  case 0x0085: return "ComboBox";
  // An unlisted ordinal becomes its decimal form: 0x0086 gives "#134".
  default: return "#" + std::to_string(atom);
  }
}

} // namespace

bool ParseDialogTemplate(const void *data, size_t size, DialogTemplate &out) {
  out = DialogTemplate{};
  if (!data) return false;
  Reader r(static_cast<const BYTE *>(data), size);
  WORD cdit;
  {
    WORD ver = r.Word(), sig = r.Word();
    out.extended = (ver == 1 && sig == 0xFFFF);
    if (out.extended) {
      out.helpId = r.Dword();
      out.exStyle = r.Dword();
      out.style = r.Dword();
    } else {
      // Without the extended signature these two words were the style itself, low half first.
      out.style = DWORD(ver) | DWORD(sig) << 16;
      out.exStyle = r.Dword();
    }
    cdit = r.Word();
    out.x = short(r.Word());
    out.y = short(r.Word());
    out.cx = short(r.Word());
    out.cy = short(r.Word());
  }
  out.menu = r.Name();
  out.windowClass = r.Name();
  // The caption has no ordinal form, so 0xFFFF is not special here.
  out.caption = r.String();
  if (out.style & DS_SETFONT) {
    out.hasFont = true;
    out.pointSize = r.Word();
    if (out.extended) {
      out.weight = r.Word();
      out.italic = r.Byte();
      out.charset = r.Byte();
    }
    out.face = r.String();
  }
  for (WORD i = 0; i < cdit && r.ok(); ++i) {
    r.AlignDword();
    ItemTemplate it;
    if (out.extended) {
      it.helpId = r.Dword();
      it.exStyle = r.Dword();
      it.style = r.Dword();
    } else {
      // The two styles come in the opposite order to the extended form.
      it.style = r.Dword();
      it.exStyle = r.Dword();
    }
    it.x = short(r.Word());
    it.y = short(r.Word());
    it.cx = short(r.Word());
    it.cy = short(r.Word());
    it.id = out.extended ? r.Dword() : r.Word(); // a DLGTEMPLATE's ids are WORDs: 0xFFFF is 65535
    NameOrOrdinal cls = r.Name();
    it.className = cls.isOrdinal ? PredefinedClass(cls.ordinal) : cls.text;
    it.title = r.Name();
    WORD extra = r.Word();
    it.creationData = r.Bytes(extra);
    // An item cut short is dropped, but earlier ones stay in `out` even when the result is false.
    if (r.ok()) out.items.push_back(std::move(it));
  }
  return r.ok();
}

} // namespace w32::dlg
