// Device contexts that belong to a window for the life of the wrapper.
#include <afxwin.h>

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CPaintDC::CPaintDC(CWnd *pWnd) : m_hWnd(pWnd == NULL ? NULL : pWnd->m_hWnd) {
  memset(&m_ps, 0, sizeof(m_ps));
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach(); // EndPaint released it
}

CClientDC::CClientDC(CWnd *pWnd) : m_hWnd(pWnd == NULL ? NULL : pWnd->m_hWnd) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd *pWnd) : m_hWnd(pWnd == NULL ? NULL : pWnd->m_hWnd) { Attach(::GetWindowDC(m_hWnd)); }

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
