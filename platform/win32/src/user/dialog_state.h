// What the dialog manager keeps for each dialog window, and the steps its files share.
#pragma once

#include <windows.h>

#include <cstddef>

namespace w32::dlg {

struct DialogState {
  HFONT font = nullptr;     // the dialog font, given to every control; NULL without DS_SETFONT
  bool ownsFont = false;    // created from the template's font; deleted with the dialog
  int baseX = 0, baseY = 0; // dialog base units in pixels
  bool ended = false;
  INT_PTR result = 0;
  bool modal = false;         // run by DialogBox*
  bool disabledOwner = false; // DialogBox disabled the owner before making the dialog; given back at the end
  HWND owner = nullptr;
  HWND focusSave = nullptr; // control to get the focus back when the dialog is activated
  int defId = 0;            // DM_SETDEFID's id; 0 for none
  HWND look = nullptr;      // the push button drawn as the default one
};

DialogState *StateOf(HWND dialog); // nullptr when the window is not a dialog

// Creates a dialog from template bytes (`size` bounds the reading) and runs WM_INITDIALOG; shows
// it when the template says WS_VISIBLE. NULL when the template is malformed or a control cannot
// be created.
HWND CreateFromTemplate(HINSTANCE inst, const void *data, size_t size, HWND owner, DLGPROC proc, LPARAM param,
                        bool modal);

// The base units of a font on the screen: average width of the letters A-Z and a-z, and height.
void BaseUnitsOf(HFONT font, int &cx, int &cy);

// Gives a control the focus, as the dialog keys do, and moves the default-button look with it.
void SetFocusTo(HWND dialog, HWND control);
HWND FirstTabStop(HWND dialog);

// Finds a dialog's template resource; false when there is none.
bool FindTemplate(HINSTANCE inst, LPCSTR name, const void *&data, size_t &size);

// The modal loop shared by DialogBox* and MessageBoxA: runs until EndDialog, then destroys the
// dialog and gives the owner back its input.
INT_PTR RunModal(HWND dialog);

// The owner window a dialog takes: the top-level ancestor of the window given.
HWND TopLevelOf(HWND hwnd);

} // namespace w32::dlg
