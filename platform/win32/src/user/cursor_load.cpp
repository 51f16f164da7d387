// LoadCursorA: the built-in cursors (IDC_*) drawn as text pictures, and the cursors of modules.
#include "icon_object.h"

#include <windows.h>

#include <map>

namespace w32::icon {
namespace {

// Supplies cursor handles from two sources, chosen by the instance argument of LoadCursorA. With a
// null instance the name is a numeric id, and the matching text picture below is turned into a
// cursor on first use and then reused; otherwise the lookup goes to the given module. Each picture
// is a list of row strings ended by nullptr.
const char *const kArrow[] = {"K",           "KK",          "KWK",        "KWWK",       "KWWWK",       "KWWWWK",
                              "KWWWWWK",     "KWWWWWWK",    "KWWWWWWWK",  "KWWWWWWWWK", "KWWWWWWWWWK", "KWWWWWWKKKKK",
                              "KWWWKWWK",    "KWWKKWWK",    "KWK..KWWK",  "KK...KWWK",  "K.....KWWK",  "......KWWK",
                              ".......KWWK", ".......KWWK", "........KK", nullptr};

const char *const kHand[] = {".....KK",          "....KWWK",         "....KWWK",         "....KWWK",
                             "....KWWKKK",       "....KWWKWWKKK",    "....KWWKWWKWWKK",  "....KWWKWWKWWKWK",
                             ".KK.KWWWWWWWWKWK", "KWWKKWWWWWWWWWWK", "KWWWKWWWWWWWWWWK", ".KWWKWWWWWWWWWWK",
                             "..KWWWWWWWWWWWWK", "..KWWWWWWWWWWWWK", "...KWWWWWWWWWWK",  "...KWWWWWWWWWWK",
                             "....KWWWWWWWWK",   "....KWWWWWWWWK",   "....KKKKKKKKKK",   nullptr};

const char *const kIBeam[] = {"KKK.KKK", "...K...", "...K...", "...K...", "...K...", "...K...",
                              "...K...", "...K...", "...K...", "...K...", "...K...", "...K...",
                              "...K...", "...K...", "...K...", "KKK.KKK", nullptr};

const char *const kWait[] = {"KKKKKKKKKKK", "KWWWWWWWWWK", ".KWWWWWWWK.", ".KWKKKKKWK.", "..KWKKKWK..",
                             "...KWKWK...", "....KWK....", "...KWWWK...", "..KWWKWWK..", ".KWWWWWWWK.",
                             ".KWWWKWWWK.", "KWWKKKKKWWK", "KKKKKKKKKKK", nullptr};

HICON StockCursor(WORD id) {
  // Keeps one handle per id for the life of the program, so repeated loads return the same cursor.
  // An unknown id returns before anything is stored.
  static std::map<WORD, HICON> made;
  if (auto it = made.find(id); it != made.end()) return it->second;
  const char *const *rows;
  POINT hot;
  switch (id) {
  case 32512: rows = kArrow, hot = {0, 0}; break; // IDC_ARROW
  case 32649: rows = kHand, hot = {5, 0}; break;  // IDC_HAND
  case 32513: rows = kIBeam, hot = {3, 8}; break; // IDC_IBEAM
  // The hot spot is a column and row in the picture: {5, 6} is the middle of the hourglass's
  // waist, in 13 rows of 11 characters.
  case 32514: rows = kWait, hot = {5, 6}; break;  // IDC_WAIT
  default: return nullptr;
  }
  HICON h = Add(FromPicture(rows, kCursorSize, kCursorSize, hot, false));
  made[id] = h;
  return h;
}

} // namespace
} // namespace w32::icon

extern "C" HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
  // Without a module, only a number in the pointer's low 16 bits can match, so the WORD cast loses
  // nothing; a real string name gives null.
  if (!hInstance) return IS_INTRESOURCE(lpCursorName) ? w32::icon::StockCursor(WORD(uintptr_t(lpCursorName))) : nullptr;
  return w32::icon::LoadShared(hInstance, lpCursorName, true);
}
