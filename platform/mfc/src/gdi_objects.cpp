// GDI object wrappers: attaching, detaching and deleting handles, and creating the objects.
#include <afxwin.h>

#include "handle_map.h"

// Each wrapper holds one GDI handle and deletes it when it dies. Constructors with arguments and
// the Create methods make a handle and pass it to Attach, which enters it in the permanent map
// shared by all kinds and only then stores it. Detach reverses both steps, and DeleteObject goes
// through Detach. The FromHandle methods all run GdiFromHandle, which prefers the attached object
// and otherwise gives a temporary one.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {
// One permanent map holds the attached objects of every kind; the temporaries are kept per kind,
// so that each FromHandle returns an object of its own class.
afx::HandleMap<CGdiObject, HGDIOBJ> &PermanentGdi() { return afx::GdiMap<CGdiObject>(); }

template <class T> T *GdiFromHandle(HGDIOBJ h) {
  if (h == NULL) return NULL;
  // The cast yields NULL both for an unknown handle and for one attached under another class. A
  // handle held by a CPen but asked for through CBrush::FromHandle thus gets a temporary CBrush.
  if (T *p = dynamic_cast<T *>(PermanentGdi().LookupPermanent(h))) return p;
  return afx::GdiMap<T>().FromHandle(h);
}
} // namespace

CGdiObject::CGdiObject() : m_hObject(NULL) {}

// Temporary wrappers come here with m_hObject already cleared by DeleteTemps, so their handles
// survive them.
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject *PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return GdiFromHandle<CGdiObject>(hObject); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (hObject == NULL || m_hObject != NULL) return FALSE;
  // The map is asked before m_hObject is set, so a refused object stays empty and will not delete
  // a handle it does not own.
  if (!PermanentGdi().SetPermanent(hObject, this)) return FALSE; // another wrapper owns it
  m_hObject = hObject;
  return TRUE;
}

// The caller becomes responsible for the returned handle, which is NULL if none was held.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  if (hObject != NULL) PermanentGdi().RemovePermanent(hObject, this);
  m_hObject = NULL;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == NULL) return FALSE;
  // Detach runs first, so the map entry is gone before GDI can reuse the handle value for a new
  // object.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }

CPen::CPen() {}
// A constructor cannot report failure; m_hObject is then still NULL.
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
CPen *PASCAL CPen::FromHandle(HPEN hPen) { return GdiFromHandle<CPen>(hPen); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  // Attach refuses NULL, so a failed GDI creation comes back as FALSE.
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CBrush::CBrush() {}
CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
CBrush *PASCAL CBrush::FromHandle(HBRUSH hBrush) { return GdiFromHandle<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

CFont::CFont() {}
CFont *PASCAL CFont::FromHandle(HFONT hFont) { return GdiFromHandle<CFont>(hFont); }
BOOL CFont::CreateFontIndirect(const LOGFONT *lpLogFont) {
  if (lpLogFont == NULL) return FALSE;
  return Attach(::CreateFontIndirectA(lpLogFont));
}
int CFont::GetLogFont(LOGFONT *pLogFont) { return ::GetObjectA(m_hObject, sizeof(LOGFONT), pLogFont); }

CBitmap::CBitmap() {}
CBitmap *PASCAL CBitmap::FromHandle(HBITMAP hBitmap) { return GdiFromHandle<CBitmap>(hBitmap); }
BOOL CBitmap::CreateCompatibleBitmap(CDC *pDC, int nWidth, int nHeight) {
  if (pDC == NULL) return FALSE;
  // The bitmap takes its format from the output DC; a fresh memory DC would give a monochrome one.
  return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CRgn::CRgn() {}
CRgn *PASCAL CRgn::FromHandle(HRGN hRgn) { return GdiFromHandle<CRgn>(hRgn); }
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
