// Dialog templates (DLGTEMPLATE and DLGTEMPLATEEX) read into plain values, strings in Windows-1252.
#pragma once

#include "win32/types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace w32::dlg {

// A name field of a template: absent, an ordinal or a string.
struct NameOrOrdinal {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::string text;
  bool Empty() const { return !isOrdinal && text.empty(); }
};

struct ItemTemplate {
  DWORD style = 0, exStyle = 0, helpId = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  std::string className; // predefined class ordinals resolved to their names
  NameOrOrdinal title;
  std::vector<BYTE> creationData;
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0, exStyle = 0, helpId = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  NameOrOrdinal menu, windowClass;
  std::string caption;
  bool hasFont = false;
  WORD pointSize = 0, weight = 0;
  BYTE italic = 0, charset = 0;
  std::string face;
  std::vector<ItemTemplate> items;
};

// Reads a template of at most `size` bytes; false when it is malformed or runs past its end.
bool ParseDialogTemplate(const void *data, size_t size, DialogTemplate &out);

// Windows-1252 for a UTF-16 code unit ('?' where there is none).
char CharFromUtf16(WORD unit);

} // namespace w32::dlg
