// CKolvaneCtrl: construction, properties, label, set-up and geometry.
#include "KolvaneCtrl.h"

#include <commctrl.h>
#include <string.h>

#include "DialMapping.h"
#include "LabelTemplate.h"

IMPLEMENT_DYNAMIC(CKolvaneCtrl, CSliderCtrl)

BEGIN_MESSAGE_MAP(CKolvaneCtrl, CSliderCtrl)
	ON_WM_SIZE()
	ON_WM_ERASEBKGND()
	ON_WM_PAINT()
	ON_WM_LBUTTONDOWN()
	ON_WM_MOUSEMOVE()
	ON_WM_LBUTTONUP()
	ON_WM_KEYDOWN()
	ON_WM_KEYUP()
	ON_WM_MOUSEWHEEL()
	ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CKolvaneCtrl::CKolvaneCtrl() : m_ptCenter(0, 0), m_ptThumb(0, 0), m_nRadius(0)
{
	m_strLabelFormat = "%ld\xB0";
	m_nZeroAngle = 0;
	m_nThumbRadius = 7;
	m_bReversed = false;
	m_bTracking = false;
	m_bRotaryStyle = false;
	m_bGrabThumbOnly = false;
	m_bMovedWhileTracking = false;

	memset(&m_lfLabel, 0, sizeof(m_lfLabel));
	::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_lfLabel), &m_lfLabel);
	m_fontLabel.CreateFontIndirect(&m_lfLabel);

	// The system colours are read once; a later change of them does not reach the dial.
	m_crLabel = ::GetSysColor(COLOR_WINDOWTEXT);
	m_hThumbBrush = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
	m_hFaceBrush = ::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

CKolvaneCtrl::~CKolvaneCtrl()
{
	m_fontLabel.DeleteObject();
	if (m_hThumbBrush != NULL)
		::DeleteObject(m_hThumbBrush);
	if (m_hFaceBrush != NULL)
		::DeleteObject(m_hFaceBrush);
	// The window region belongs to the window system once it was handed over.
	m_rgnWindow.Detach();
}

void CKolvaneCtrl::SetLabelFormat(const CString& strFormat)
{
	m_strLabelFormat = strFormat;
}

CString CKolvaneCtrl::GetLabelFormat() const
{
	return m_strLabelFormat;
}

void CKolvaneCtrl::SetThumbRadius(int nRadius)
{
	// The track radius follows at the next geometry update.
	m_nThumbRadius = nRadius;
}

int CKolvaneCtrl::GetThumbRadius() const
{
	return m_nThumbRadius;
}

void CKolvaneCtrl::SetGrabThumbOnly(bool bGrabThumbOnly)
{
	m_bGrabThumbOnly = bGrabThumbOnly;
}

bool CKolvaneCtrl::GetGrabThumbOnly() const
{
	return m_bGrabThumbOnly;
}

void CKolvaneCtrl::SetZeroAngle(int nZeroAngle)
{
	m_nZeroAngle = nZeroAngle;
}

int CKolvaneCtrl::GetZeroAngle() const
{
	return m_nZeroAngle;
}

void CKolvaneCtrl::SetReversed(bool bReversed)
{
	m_bReversed = bReversed;
}

bool CKolvaneCtrl::GetReversed() const
{
	return m_bReversed;
}

void CKolvaneCtrl::SetRotaryStyle(bool bRotaryStyle)
{
	m_bRotaryStyle = bRotaryStyle;
}

bool CKolvaneCtrl::GetRotaryStyle() const
{
	return m_bRotaryStyle;
}

void CKolvaneCtrl::SetFaceColor(COLORREF crFace)
{
	if (m_hFaceBrush != NULL)
		::DeleteObject(m_hFaceBrush);
	m_hFaceBrush = ::CreateSolidBrush(crFace);
}

void CKolvaneCtrl::SetThumbColor(COLORREF crThumb)
{
	if (m_hThumbBrush != NULL)
		::DeleteObject(m_hThumbBrush);
	m_hThumbBrush = ::CreateSolidBrush(crThumb);
}

void CKolvaneCtrl::SetLabelColor(COLORREF crLabel)
{
	m_crLabel = crLabel;
}

void CKolvaneCtrl::SetLabelBold(bool bBold)
{
	m_lfLabel.lfWeight = bBold ? FW_BOLD : FW_NORMAL;
	RebuildLabelFont();
}

void CKolvaneCtrl::SetLabelUnderline(bool bUnderline)
{
	m_lfLabel.lfUnderline = bUnderline;
	RebuildLabelFont();
}

void CKolvaneCtrl::SetLabelItalic(bool bItalic)
{
	m_lfLabel.lfItalic = bItalic;
	RebuildLabelFont();
}

void CKolvaneCtrl::SetLabelHeight(int nHeight)
{
	// A negative height asks the font mapper for the character height. INT_MIN has no negation;
	// the nearest, INT_MAX, stands for it.
	m_lfLabel.lfHeight = DialClampToInt(-(LONGLONG)nHeight);
	RebuildLabelFont();
}

void CKolvaneCtrl::SetLabelFace(const CString& strFace)
{
	// The face name field holds 31 characters and the terminator; a longer name is cut.
	::lstrcpyn(m_lfLabel.lfFaceName, strFace, LF_FACESIZE);
	RebuildLabelFont();
}

CString CKolvaneCtrl::FormatLabel()
{
	int nPos = (int)SendMessage(TBM_GETPOS, 0, 0);
	CString strFormat = GetLabelFormat();

	// Only a template of one integer conversion reaches the formatter, and with an argument of
	// the type that conversion reads; any other template is shown as it is written.
	LabelTemplate label = ParseLabelTemplate(strFormat);
	CString strLabel;
	switch (label.argument)
	{
	case LabelTemplate::Int:
		strLabel.Format(label.format.c_str(), nPos);
		break;
	case LabelTemplate::LongLong:
		strLabel.Format(label.format.c_str(), (long long)nPos);
		break;
	case LabelTemplate::None:
		strLabel = strFormat;
		break;
	}
	return strLabel;
}

void CKolvaneCtrl::RebuildLabelFont()
{
	m_fontLabel.DeleteObject();
	m_fontLabel.CreateFontIndirect(&m_lfLabel);
}

void CKolvaneCtrl::PreSubclassWindow()
{
	CSliderCtrl::PreSubclassWindow();
	// A drag belongs to the window it began in: one cut short by that window's end is over, and a
	// window attached later must not follow the pointer with no button held.
	m_bTracking = false;
	m_bMovedWhileTracking = false;
	SetUpTrackbar();
}

BOOL CKolvaneCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
	if (!CSliderCtrl::PreCreateWindow(cs))
		return FALSE;
	// No window exists yet to take the set-up. Create subclasses the new window once
	// CreateWindowEx has made it, so PreSubclassWindow gives the set-up then, as on attaching.
	return TRUE;
}

void CKolvaneCtrl::SetUpTrackbar()
{
	SetRange(0, 359, FALSE);
	SendMessage(TBM_SETLINESIZE, 0, 1);
	SendMessage(TBM_SETPAGESIZE, 0, 10);
	UpdateGeometry();
}

void CKolvaneCtrl::OnSize(UINT nType, int cx, int cy)
{
	Default();
	UpdateGeometry();
}

void CKolvaneCtrl::UpdateGeometry()
{
	CRect rcClient;
	GetClientRect(&rcClient);
	int nSide = rcClient.right < rcClient.bottom ? rcClient.right : rcClient.bottom;
	m_ptCenter.x = (rcClient.left + nSide) / 2;
	m_ptCenter.y = (rcClient.top + nSide) / 2;
	m_nRadius = DialTrackRadius(nSide, m_nThumbRadius);

	// The window system frees the region it held; the handle kept here goes stale with it.
	SetWindowRgn(NULL, FALSE);
	m_rgnWindow.Detach();

	CRect rcSquare(rcClient.left, rcClient.top, nSide, nSide);
	m_rgnWindow.CreateEllipticRgnIndirect(&rcSquare);
	if (!SetWindowRgn((HRGN)m_rgnWindow.GetSafeHandle(), TRUE))
		m_rgnWindow.DeleteObject(); // refused, so still ours to free

	// Every geometry update starts the dial again at 0, clamped into the range.
	SendMessage(TBM_SETPOS, FALSE, 0);
}

bool CKolvaneCtrl::SetPosFromPoint(CPoint& point)
{
	int nMin = (int)SendMessage(TBM_GETRANGEMIN, 0, 0);
	int nMax = (int)SendMessage(TBM_GETRANGEMAX, 0, 0);
	LONGLONG nNew = 0;
	if (!DialPositionFromPoint(point, nMin, nMax, m_nZeroAngle, m_bReversed, m_ptCenter, nNew))
		return false;

	int nCurrent = (int)SendMessage(TBM_GETPOS, 0, 0);
	bool bChanged = nNew != nCurrent;
	if (bChanged)
	{
		// One past the maximum stands for the maximum, as the trackbar's clamping makes it.
		SendMessage(TBM_SETPOS, TRUE, (LPARAM)(int)(nNew > nMax ? nMax : nNew));
	}
	return bChanged;
}
