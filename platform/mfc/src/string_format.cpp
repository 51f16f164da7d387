// CString formatting through the C run-time, and loading from string resources.
#include <afxwin.h>

#include <stdio.h>
#include <string.h>

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
  if (lpszFormat == NULL) {
    Empty();
    return;
  }
  // Short results, a label or a number, are formatted once into the stack; longer ones are
  // measured by that first pass and formatted again at their size.
  char szShort[128];
  va_list args;
  va_copy(args, argList);
  int nLength = vsnprintf(szShort, sizeof(szShort), lpszFormat, args);
  va_end(args);
  if (nLength <= 0) {
    Empty(); // nothing, or a conversion the run-time refused
    return;
  }
  CString result;
  LPSTR pszResult = result.GetBuffer(nLength);
  if (nLength < (int)sizeof(szShort))
    memcpy(pszResult, szShort, (size_t)nLength + 1);
  else
    vsnprintf(pszResult, (size_t)nLength + 1, lpszFormat, argList);
  result.ReleaseBuffer(nLength);
  *this = static_cast<CString &&>(result);
}

void AFX_CDECL CString::Format(LPCSTR lpszFormat, ...) {
  va_list args;
  va_start(args, lpszFormat);
  FormatV(lpszFormat, args);
  va_end(args);
}

void AFX_CDECL CString::Format(UINT nFormatID, ...) {
  CString strFormat;
  strFormat.LoadString(nFormatID);
  va_list args;
  va_start(args, nFormatID);
  FormatV(strFormat, args);
  va_end(args);
}

BOOL CString::LoadString(UINT nID) {
  // A string resource holds at most 4095 characters; grow until the whole one fits.
  for (int nSize = 256; nSize <= 8192; nSize *= 2) {
    CString buffer;
    int nLength = ::LoadStringA(AfxGetResourceHandle(), nID, buffer.GetBuffer(nSize - 1), nSize);
    if (nLength < nSize - 1) {
      buffer.ReleaseBuffer(nLength < 0 ? 0 : nLength);
      *this = static_cast<CString &&>(buffer);
      return nLength > 0;
    }
  }
  return FALSE;
}
