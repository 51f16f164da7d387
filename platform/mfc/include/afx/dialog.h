// CDialog: a modal dialog built from a dialog template, with dialog data exchange.
#ifndef KOLVANE_AFX_DIALOG_H
#define KOLVANE_AFX_DIALOG_H

#include "wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

public:
  CDialog();
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd *pParentWnd = NULL);
  explicit CDialog(UINT nIDTemplate, CWnd *pParentWnd = NULL);
  virtual ~CDialog();

  // Makes a dialog constructed without a template run from one in memory, which must stay alive
  // while the dialog runs; FALSE for NULL.
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd *pParentWnd = NULL);

  // Builds the window from the template, runs it until EndDialog and returns the result given
  // there; -1 when the template is missing or the window could not be built. A template that
  // places the dialog at 0, 0 without DS_CENTER, DS_CENTERMOUSE or DS_ABSALIGN leaves the place
  // to the framework: once WM_INITDIALOG is handled, the dialog is centred on its owner (or the
  // work area), unless it was shown or moved meanwhile or its owner still takes input.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);

  // Runs the data exchange in the loading direction; TRUE lets the dialog manager set the focus.
  virtual BOOL OnInitDialog();
  virtual BOOL PreTranslateMessage(MSG *pMsg);
  // Commands that no entry of the dialog takes go on to the application object's map.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra, void *pHandlerInfo);

  LPCTSTR m_lpszTemplateName;
  LPCDLGTEMPLATE m_lpDialogTemplate; // used instead of the named one when set
  UINT m_nIDHelp;
  CWnd *m_pParentWnd;

protected:
  // Saves the data (UpdateData(TRUE)) and ends with IDOK; a failed exchange keeps the dialog open.
  virtual void OnOK();
  virtual void OnCancel(); // ends with IDCANCEL

  DECLARE_MESSAGE_MAP()

private:
  BOOL m_bCenterAfterInit; // the running template leaves the dialog's place to the framework
  void PostInitDialog(const RECT &rectBefore, DWORD dwStyleBefore);

  friend INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// One data exchange between a window's controls and its members.
class CDataExchange {
public:
  CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate; // TRUE: controls to members (saving); FALSE: members to controls (loading)
  CWnd *m_pDlgWnd;

  // The dialog item nIDC, or NULL (and the exchange marked failed) when it does not exist.
  HWND PrepareCtrl(int nIDC);
  // Marks the exchange failed: the remaining exchanges are skipped and UpdateData returns FALSE.
  void Fail();
  BOOL m_bFailed;
  HWND m_hWndLastControl;
};

// Attaches rControl to dialog item nIDC by subclassing it, once: later exchanges leave it be.
void AFXAPI DDX_Control(CDataExchange *pDX, int nIDC, CWnd &rControl);
// Loading sets the trackbar's position to value (with a redraw); saving reads the position back.
void AFXAPI DDX_Slider(CDataExchange *pDX, int nIDC, int &value);

#endif
