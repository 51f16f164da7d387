// CString: an 8-bit string of the process code page that owns its buffer.
#ifndef KOLVANE_AFX_CSTRING_H
#define KOLVANE_AFX_CSTRING_H

#include <stdarg.h>
#include <windows.h>

class CString {
public:
  CString();
  CString(const CString &stringSrc);
  CString(CString &&stringSrc) noexcept;
  // A MAKEINTRESOURCE value loads that string resource instead.
  CString(LPCSTR lpsz);
  CString(LPCSTR lpch, int nLength);
  CString(TCHAR ch, int nRepeat = 1);
  ~CString();

  const CString &operator=(const CString &stringSrc);
  const CString &operator=(CString &&stringSrc) noexcept;
  const CString &operator=(LPCSTR lpsz);
  const CString &operator=(TCHAR ch);

  const CString &operator+=(const CString &string);
  const CString &operator+=(LPCSTR lpsz);
  const CString &operator+=(TCHAR ch);

  friend CString operator+(const CString &string1, const CString &string2);
  friend CString operator+(const CString &string, LPCSTR lpsz);
  friend CString operator+(LPCSTR lpsz, const CString &string);
  friend CString operator+(const CString &string, TCHAR ch);
  friend CString operator+(TCHAR ch, const CString &string);

  operator LPCSTR() const { return m_pchData; }

  int GetLength() const { return m_nDataLength; }
  BOOL IsEmpty() const { return m_nDataLength == 0; }
  void Empty();
  // Out-of-range indexes read as 0 and writes to them are ignored.
  TCHAR GetAt(int nIndex) const;
  TCHAR operator[](int nIndex) const { return GetAt(nIndex); }

  int Compare(LPCSTR lpsz) const;
  int CompareNoCase(LPCSTR lpsz) const;

  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;

  int Find(TCHAR ch) const;
  int Find(LPCSTR lpszSub) const;
  int ReverseFind(TCHAR ch) const;

  // The C run-time's printf conversions; the arguments must match the format.
  void AFX_CDECL Format(LPCSTR lpszFormat, ...);
  void AFX_CDECL Format(UINT nFormatID, ...);
  void FormatV(LPCSTR lpszFormat, va_list argList);

  // Loads a string resource of the application's resource module; FALSE when it is missing.
  BOOL LoadString(UINT nID);

  // Room for nMinBufLength characters and a terminator; ReleaseBuffer takes the new length
  // (-1: up to the terminator).
  LPSTR GetBuffer(int nMinBufLength);
  void ReleaseBuffer(int nNewLength = -1);

private:
  void Assign(LPCSTR lpch, int nLength);
  void Reserve(int nLength);
  void Release();                    // frees a heap buffer and leaves the shared empty one
  void TakeFrom(CString &stringSrc); // moves the other's contents in; it is left empty
  bool OnHeap() const { return m_nAllocLength > 0 && m_pchData != m_chInline; }

  // Short strings (labels, numbers) live inside the object and cost no allocation.
  enum { kInlineLength = 23 };

  LPSTR m_pchData; // always terminated; never NULL
  int m_nDataLength;
  int m_nAllocLength; // characters the buffer holds besides the terminator; 0 for the shared empty one
  char m_chInline[kInlineLength + 1];
};

BOOL operator==(const CString &s1, const CString &s2);
BOOL operator==(const CString &s1, LPCSTR s2);
BOOL operator==(LPCSTR s1, const CString &s2);
BOOL operator!=(const CString &s1, const CString &s2);
BOOL operator!=(const CString &s1, LPCSTR s2);
BOOL operator!=(LPCSTR s1, const CString &s2);
BOOL operator<(const CString &s1, const CString &s2);

#endif
