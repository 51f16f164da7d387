#include "hyperlink.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CHyperLink, CStatic)

COLORREF CHyperLink::s_crNormal = RGB(0, 0, 255);
COLORREF CHyperLink::s_crFocus = RGB(0, 128, 128);
COLORREF CHyperLink::s_crFollowed = RGB(128, 0, 128);
COLORREF CHyperLink::s_crHot = RGB(255, 0, 0);
HCURSOR CHyperLink::s_hHandCursor = NULL;

CHyperLink::CHyperLink()
{
	m_bHasFocus = FALSE;
	m_bHot = FALSE;
	m_bFollowed = FALSE;
	m_nLinkFlags = LINK_UNDERLINE | LINK_FITTOTEXT | LINK_FOCUSONPRESS;
}

CHyperLink::~CHyperLink()
{
	m_fontLink.DeleteObject();
}

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
	ON_WM_CTLCOLOR_REFLECT()
	ON_WM_SETCURSOR()
	ON_WM_MOUSEMOVE()
	ON_WM_LBUTTONUP()
	ON_WM_SETFOCUS()
	ON_WM_KILLFOCUS()
	ON_WM_KEYDOWN()
	ON_WM_NCHITTEST()
	ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CHyperLink::PreSubclassWindow()
{
	if (m_strTarget.IsEmpty())
		GetWindowText(m_strTarget);
	CString strText;
	GetWindowText(strText);
	if (strText.IsEmpty())
		SetWindowText(m_strTarget);

	// A font that cannot be read (deleted while the control still names it) counts as no font.
	CFont* pFont = GetFont();
	LOGFONT lf;
	memset(&lf, 0, sizeof(lf));
	BOOL bHasFont = pFont != NULL && pFont->GetLogFont(&lf) != 0;
	// Attached once more (its dialog run again), the link lets go of its last window's font.
	m_fontLink.DeleteObject();
	if (bHasFont)
	{
		lf.lfUnderline = (m_nLinkFlags & LINK_UNDERLINE) ? 1 : 0;
		if (m_fontLink.CreateFontIndirect(&lf))
			SetFont(&m_fontLink);
		FitToText();
	}
	else
	{
		m_nLinkFlags &= ~LINK_FITTOTEXT;
	}

	if (!(m_nLinkFlags & LINK_NOHANDCURSOR))
		LoadHandCursor();

	CRect rcClient;
	GetClientRect(&rcClient);
	m_tipLink.Create(this, 0);
	m_tipLink.AddTool(this, m_strTarget, &rcClient, 1);

	CStatic::PreSubclassWindow();
}

BOOL CHyperLink::PreTranslateMessage(MSG* pMsg)
{
	::SendMessage(m_tipLink.m_hWnd, TTM_RELAYEVENT, 0, (LPARAM)pMsg);
	return CStatic::PreTranslateMessage(pMsg);
}

// The client area takes the text's size and keeps the edge or the centre that the static's
// alignment keeps; a border keeps its own width around it. Centred differences are taken between
// client and text, so that a border does not add to the fitted client area.
void CHyperLink::FitToText()
{
	if (!(m_nLinkFlags & LINK_FITTOTEXT))
		return;

	CRect rcWindow;
	GetWindowRect(&rcWindow);
	CWnd* pParent = GetParent();
	if (pParent != NULL)
		pParent->ScreenToClient(&rcWindow);

	CRect rcClient;
	GetClientRect(&rcClient);
	int cxExtra = rcWindow.Width() - rcClient.Width();
	int cyExtra = rcWindow.Height() - rcClient.Height();

	CString strText;
	GetWindowText(strText);
	CDC* pDC = GetDC();
	// Without a link font the text is measured in the device context's own font.
	CFont* pOldFont = m_fontLink.m_hObject != NULL ? pDC->SelectObject(&m_fontLink) : NULL;
	CSize sizeText = pDC->GetTextExtent(strText);
	if (pOldFont != NULL)
		pDC->SelectObject(pOldFont);
	ReleaseDC(pDC);

	// The client rectangle placed at the window's top-left, then fitted.
	CRect rc(rcWindow.left, rcWindow.top, rcWindow.left + rcClient.Width(), rcWindow.top + rcClient.Height());
	DWORD dwStyle = GetStyle();
	if (dwStyle & SS_CENTERIMAGE)
	{
		int dy = (rc.Height() - sizeText.cy) / 2;
		rc.top += dy;
		rc.bottom -= dy;
	}
	else
	{
		rc.bottom = rc.top + sizeText.cy;
	}
	if (dwStyle & SS_CENTER)
	{
		int dx = (rc.Width() - sizeText.cx) / 2;
		rc.left += dx;
		rc.right -= dx;
	}
	else if (dwStyle & SS_RIGHT)
	{
		rc.left = rc.left + rc.Width() - sizeText.cx;
	}
	else
	{
		rc.right = rc.left + sizeText.cx;
	}

	MoveWindow(rc.left, rc.top, rc.Width() + cxExtra, rc.Height() + cyExtra, TRUE);
}

HBRUSH CHyperLink::CtlColor(CDC* pDC, UINT nCtlColor)
{
	if (m_bHot && (m_nLinkFlags & LINK_HOTCOLOR))
		pDC->SetTextColor(s_crHot);
	else if (!(m_nLinkFlags & LINK_NOFOCUSCOLOR) && m_bHasFocus)
		pDC->SetTextColor(s_crFocus);
	else if (m_bFollowed)
		pDC->SetTextColor(s_crFollowed);
	else
		pDC->SetTextColor(s_crNormal);
	pDC->SetBkMode(TRANSPARENT);
	return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

BOOL CHyperLink::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
	if (s_hHandCursor == NULL)
		return FALSE;
	::SetCursor(s_hHandCursor);
	return TRUE;
}

// The capture delivers the move that leaves the link.
void CHyperLink::OnMouseMove(UINT nFlags, CPoint point)
{
	if (!m_bHot)
	{
		m_bHot = TRUE;
		InvalidateRect(NULL, TRUE);
		SetCapture();
		return;
	}
	CRect rcClient;
	GetClientRect(&rcClient);
	if (rcClient.PtInRect(point))
		return;
	m_bHot = FALSE;
	ReleaseCapture();
	InvalidateRect(NULL, TRUE);
}

void CHyperLink::OnLButtonUp(UINT nFlags, CPoint point)
{
	if (m_bHasFocus && !(m_nLinkFlags & LINK_OPENONPRESS))
		OpenTarget();
}

void CHyperLink::OnSetFocus(CWnd* pOldWnd)
{
	m_bHasFocus = TRUE;
	InvalidateRect(NULL, TRUE);
}

// The capture is left alone: the next move re-enters the hot state and the one after it leaves.
void CHyperLink::OnKillFocus(CWnd* pNewWnd)
{
	m_bHot = FALSE;
	m_bHasFocus = FALSE;
	InvalidateRect(NULL, TRUE);
}

void CHyperLink::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
	if (nChar == VK_SPACE)
		OpenTarget();
	else
		Default();
}

// Mouse messages then reach the link also without SS_NOTIFY.
UINT CHyperLink::OnNcHitTest(CPoint point)
{
	return HTCLIENT;
}

void CHyperLink::OnLButtonDown(UINT nFlags, CPoint point)
{
	if (m_nLinkFlags & LINK_FOCUSONPRESS)
		SetFocus();
	if (m_nLinkFlags & LINK_OPENONPRESS)
		OpenTarget();
	m_bHasFocus = TRUE;
}

void CHyperLink::OpenTarget()
{
	int nResult = LaunchTarget(m_strTarget, SW_SHOW);
	if (nResult <= 32)
	{
		MessageBeep(MB_ICONEXCLAMATION);
		ShowLaunchError(nResult);
		return;
	}
	m_bFollowed = TRUE;
	InvalidateRect(NULL, TRUE);
}

// The hand is copied out of the help program in the Windows directory; the copy outlives the
// module and is shared by every link until the process ends. The path is built in a string of
// its own size, as a full-length directory and the program's name need not fit MAX_PATH.
void CHyperLink::LoadHandCursor()
{
	if (s_hHandCursor != NULL)
		return;
	TCHAR szDirectory[MAX_PATH];
	UINT nLength = GetWindowsDirectory(szDirectory, MAX_PATH);
	if (nLength == 0 || nLength >= MAX_PATH)
		return;
	CString strPath = szDirectory;
	strPath += _T("\\winhlp32.exe");
	HMODULE hModule = LoadLibrary(strPath);
	if (hModule == NULL)
		return;
	HCURSOR hCursor = ::LoadCursor(hModule, MAKEINTRESOURCE(106));
	if (hCursor != NULL)
		s_hHandCursor = ::CopyIcon(hCursor);
	FreeLibrary(hModule);
}
