// Builds dialog templates in memory, in the byte layout of compiled resources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace test {

// Turns plain descriptions of a dialog and its controls into the bytes of a DLGTEMPLATE or, when
// extended is set, of the DLGTEMPLATEEX layout. The TemplateBytes constructor does all the work,
// appending fields in their binary order and then copying them to aligned storage that get()
// exposes.
struct ItemDef {
  DWORD style = WS_CHILD | WS_VISIBLE;
  short x = 0, y = 0, cx = 10, cy = 10;
  int id = 0;
  std::string className; // "Button", "Static" use the predefined atoms
  std::string text;
  int textOrdinal = -1; // >= 0: the title is this ordinal (an icon resource)
  DWORD exStyle = 0;
};

struct DialogDef {
  bool extended = true;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 100, cy = 50;
  std::string caption = "Test";
  WORD pointSize = 8;
  std::string face = "MS Sans Serif";
  std::vector<ItemDef> items;
};

class TemplateBytes {
public:
  explicit TemplateBytes(const DialogDef &d) {
    if (d.extended) {
      // Version 1 and the 0xFFFF signature mark the extended layout, which also puts the extended
      // style before the style.
      Word(1), Word(0xFFFF), Dword(0), Dword(d.exStyle), Dword(d.style);
    } else {
      Dword(d.style), Dword(d.exStyle);
    }
    Word(WORD(d.items.size())), Word(WORD(d.x)), Word(WORD(d.y)), Word(WORD(d.cx)), Word(WORD(d.cy));
    Word(0), Word(0), Str(d.caption); // no menu, no class
    if (d.style & DS_SETFONT) {
      Word(d.pointSize);
      if (d.extended) Word(0), Byte(0), Byte(1);
      Str(d.face);
    }
    // Items start on a multiple of 4 bytes. Padding goes in front of an item, so size() ends
    // exactly with the last item's data.
    for (const ItemDef &it : d.items) {
      while (bytes_.size() % 4) Byte(0);
      if (d.extended) {
        Dword(0), Dword(it.exStyle), Dword(it.style);
      } else {
        Dword(it.style), Dword(it.exStyle);
      }
      Word(WORD(it.x)), Word(WORD(it.y)), Word(WORD(it.cx)), Word(WORD(it.cy));
      if (d.extended)
        Dword(DWORD(it.id));
      else
        Word(WORD(it.id));
      // 0xFFFF announces an atom instead of a string; the comparison is case-sensitive.
      if (it.className == "Button")
        Word(0xFFFF), Word(0x80);
      else if (it.className == "Static")
        Word(0xFFFF), Word(0x82);
      else
        Str(it.className);
      if (it.textOrdinal >= 0)
        Word(0xFFFF), Word(WORD(it.textOrdinal));
      else
        Str(it.text);
      Word(0); // no creation data
    }
    // Rounds up to whole DWORDs: 70 bytes take 18, the spare two staying zero.
    words_.assign((bytes_.size() + 3) / 4, 0);
    std::memcpy(words_.data(), bytes_.data(), bytes_.size());
  }
  const DLGTEMPLATE *get() const { return reinterpret_cast<const DLGTEMPLATE *>(words_.data()); }
  size_t size() const { return bytes_.size(); }

private:
  void Byte(int b) { bytes_.push_back(uint8_t(b)); }
  void Word(WORD w) { Byte(w & 0xFF), Byte(w >> 8); }
  void Dword(DWORD v) { Word(WORD(v)), Word(WORD(v >> 16)); }
  // Reading as unsigned char keeps 0xFC as 0x00FC; a signed char would widen to 0xFFFC.
  void Str(const std::string &s) {
    for (unsigned char c : s) Word(c); // Latin-1 is enough for the tests
    Word(0);
  }
  std::vector<uint8_t> bytes_;
  std::vector<uint32_t> words_; // DWORD-aligned copy
};

} // namespace test
