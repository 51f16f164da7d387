// CString: storage, copying, concatenation, comparison and searching.
#include <afxwin.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {
// A string's text lives in this shared byte, in the object's inline buffer or in a heap block, and
// m_pchData points at whichever is in use. m_nAllocLength is the capacity without the terminator,
// and 0 means the shared byte, which must not be written. Assignment and appending grow through
// Reserve, Release goes back to the shared byte, and moves hand storage over through TakeFrom.
char g_chNil = '\0'; // the buffer of every empty string that has not grown
}

CString::CString() : m_pchData(&g_chNil), m_nDataLength(0), m_nAllocLength(0) {}

CString::CString(const CString &stringSrc) : CString() { Assign(stringSrc.m_pchData, stringSrc.m_nDataLength); }

CString::CString(CString &&stringSrc) noexcept : CString() { TakeFrom(stringSrc); }

// Overwrites this string's storage fields without freeing anything, so callers must start from an
// empty or released string.
void CString::TakeFrom(CString &stringSrc) {
  if (stringSrc.m_pchData == stringSrc.m_chInline) {
    // Inline text has to be copied, since a pointer into the source's own array would dangle once
    // the source is gone; a heap block just changes owner.
    memcpy(m_chInline, stringSrc.m_chInline, sizeof m_chInline);
    m_pchData = m_chInline;
  } else {
    m_pchData = stringSrc.m_pchData;
  }
  m_nDataLength = stringSrc.m_nDataLength;
  m_nAllocLength = stringSrc.m_nAllocLength;
  // The source is left empty so that its destructor does not free the block handed over.
  stringSrc.m_pchData = &g_chNil;
  stringSrc.m_nDataLength = 0;
  stringSrc.m_nAllocLength = 0;
}

void CString::Release() {
  if (OnHeap()) free(m_pchData);
  m_pchData = &g_chNil;
  m_nDataLength = 0;
  m_nAllocLength = 0;
}

CString::CString(LPCSTR lpsz) : CString() {
  if (lpsz == NULL) return;
  // A small integer in place of a pointer is a string resource ID. This has to be tested before
  // strlen, which would read from that address.
  if (IS_INTRESOURCE(lpsz)) {
    LoadString(LOWORD((ULONG_PTR)lpsz));
    return;
  }
  Assign(lpsz, (int)strlen(lpsz));
}

CString::CString(LPCSTR lpch, int nLength) : CString() {
  // No terminator is looked for, so nLength bytes must be readable at lpch.
  if (lpch != NULL && nLength > 0) Assign(lpch, nLength);
}

CString::CString(TCHAR ch, int nRepeat) : CString() {
  if (nRepeat <= 0) return;
  Reserve(nRepeat);
  memset(m_pchData, ch, (size_t)nRepeat);
  m_pchData[nRepeat] = '\0';
  m_nDataLength = nRepeat;
}

CString::~CString() {
  if (OnHeap()) free(m_pchData);
}

// Grows the capacity to at least nLength characters and keeps the text; it never shrinks.
void CString::Reserve(int nLength) {
  if (nLength <= m_nAllocLength) return;
  // The inline buffer is used only when leaving the shared byte; a string that outgrows it moves
  // to the heap.
  if (nLength <= kInlineLength && m_pchData == &g_chNil) {
    m_chInline[0] = '\0';
    m_pchData = m_chInline;
    m_nAllocLength = kInlineLength;
    return;
  }
  char *p = (char *)malloc((size_t)nLength + 1);
  if (p == NULL) abort(); // out of memory: nothing sensible is left to do
  // The extra byte carries the terminator along. The old block can be freed only after this copy.
  memcpy(p, m_pchData, (size_t)m_nDataLength + 1);
  if (OnHeap()) free(m_pchData);
  m_pchData = p;
  m_nAllocLength = nLength;
}

void CString::Assign(LPCSTR lpch, int nLength) {
  // This test also covers the NULL that operator=(LPCSTR) passes with length 0.
  if (nLength <= 0) {
    Empty();
    return;
  }
  // Reserve might free the block lpch points into, and memcpy does not allow overlapping ranges.
  if (lpch >= m_pchData && lpch <= m_pchData + m_nDataLength) {
    // A part of this string itself: copy it aside first.
    CString copy(lpch, nLength);
    *this = static_cast<CString &&>(copy);
    return;
  }
  Reserve(nLength);
  memcpy(m_pchData, lpch, (size_t)nLength);
  m_pchData[nLength] = '\0';
  m_nDataLength = nLength;
}

// Gives the storage back as well as the text, so pointers from an earlier GetBuffer become
// invalid.
void CString::Empty() { Release(); }

const CString &CString::operator=(const CString &stringSrc) {
  if (this != &stringSrc) Assign(stringSrc.m_pchData, stringSrc.m_nDataLength);
  return *this;
}

const CString &CString::operator=(CString &&stringSrc) noexcept {
  if (this == &stringSrc) return *this;
  // TakeFrom does not free the old block, so it goes first.
  Release();
  TakeFrom(stringSrc);
  return *this;
}

const CString &CString::operator=(LPCSTR lpsz) {
  Assign(lpsz, lpsz == NULL ? 0 : (int)strlen(lpsz));
  return *this;
}

const CString &CString::operator=(TCHAR ch) {
  Assign(&ch, 1);
  return *this;
}

const CString &CString::operator+=(LPCSTR lpsz) {
  if (lpsz == NULL) return *this;
  int nAdd = (int)strlen(lpsz);
  if (nAdd == 0) return *this;
  if (lpsz >= m_pchData && lpsz <= m_pchData + m_nDataLength) {
    CString copy(lpsz, nAdd);
    return *this += copy;
  }
  int nNew = m_nDataLength + nAdd;
  // Capacity at least doubles, which keeps repeated appends cheap. With capacity 40 and length 38,
  // adding 5 needs 43 and reserves 80; adding 60 needs 98 and reserves 98.
  if (nNew > m_nAllocLength) Reserve(nNew > 2 * m_nAllocLength ? nNew : 2 * m_nAllocLength);
  memcpy(m_pchData + m_nDataLength, lpsz, (size_t)nAdd + 1);
  m_nDataLength = nNew;
  return *this;
}

const CString &CString::operator+=(const CString &string) {
  if (&string == this) {
    CString copy(string);
    return *this += copy.m_pchData;
  }
  return *this += string.m_pchData;
}

const CString &CString::operator+=(TCHAR ch) {
  char sz[2] = {ch, '\0'};
  if (ch == '\0') return *this;
  return *this += sz;
}

CString operator+(const CString &string1, const CString &string2) {
  CString s(string1);
  s += string2;
  return s;
}
CString operator+(const CString &string, LPCSTR lpsz) {
  CString s(string);
  s += lpsz;
  return s;
}
CString operator+(LPCSTR lpsz, const CString &string) {
  CString s(lpsz);
  s += string;
  return s;
}
CString operator+(const CString &string, TCHAR ch) {
  CString s(string);
  s += ch;
  return s;
}
CString operator+(TCHAR ch, const CString &string) {
  CString s(ch);
  s += string;
  return s;
}

TCHAR CString::GetAt(int nIndex) const { return (nIndex >= 0 && nIndex < m_nDataLength) ? m_pchData[nIndex] : '\0'; }

int CString::Compare(LPCSTR lpsz) const { return strcmp(m_pchData, lpsz == NULL ? "" : lpsz); }

// lstrcmpiA follows the user's locale, so its order can differ from that of Compare.
int CString::CompareNoCase(LPCSTR lpsz) const { return lstrcmpiA(m_pchData, lpsz == NULL ? "" : lpsz); }

// Out-of-range starts are left to the other overload: at length 5, Mid(-2) asks for 7 and gets all
// 5, while Mid(9) asks for -4 and gets none.
CString CString::Mid(int nFirst) const { return Mid(nFirst, m_nDataLength - nFirst); }

CString CString::Mid(int nFirst, int nCount) const {
  if (nFirst < 0) nFirst = 0;
  // nFirst is limited before nCount so that the remaining length cannot be negative. For "abcdef",
  // Mid(4, 10) leaves 6 - 4 = 2 characters, "ef".
  if (nFirst > m_nDataLength) nFirst = m_nDataLength;
  if (nCount < 0) nCount = 0;
  if (nCount > m_nDataLength - nFirst) nCount = m_nDataLength - nFirst;
  return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
  if (nCount < 0) nCount = 0;
  if (nCount > m_nDataLength) nCount = m_nDataLength;
  return CString(m_pchData + m_nDataLength - nCount, nCount);
}

int CString::Find(TCHAR ch) const {
  // strchr would match the terminator for '\0' and report the length as a position.
  const char *p = ch == '\0' ? NULL : strchr(m_pchData, ch);
  return p == NULL ? -1 : (int)(p - m_pchData);
}

int CString::Find(LPCSTR lpszSub) const {
  if (lpszSub == NULL) return -1;
  const char *p = strstr(m_pchData, lpszSub);
  return p == NULL ? -1 : (int)(p - m_pchData);
}

int CString::ReverseFind(TCHAR ch) const {
  const char *p = ch == '\0' ? NULL : strrchr(m_pchData, ch);
  return p == NULL ? -1 : (int)(p - m_pchData);
}

// The stored length does not follow what the caller writes, so ReleaseBuffer must come before
// other use of the string.
LPSTR CString::GetBuffer(int nMinBufLength) {
  if (nMinBufLength < m_nDataLength) nMinBufLength = m_nDataLength;
  if (nMinBufLength < 1) nMinBufLength = 1; // always a buffer of our own to write into
  Reserve(nMinBufLength);
  return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
  // Capacity 0 means the shared byte, where writing a terminator is not allowed.
  if (m_nAllocLength == 0) return;
  // A negative length means measure the text, stopping at the capacity if no terminator is found.
  if (nNewLength < 0) nNewLength = (int)strnlen(m_pchData, (size_t)m_nAllocLength);
  if (nNewLength > m_nAllocLength) nNewLength = m_nAllocLength;
  m_pchData[nNewLength] = '\0';
  m_nDataLength = nNewLength;
}

BOOL operator==(const CString &s1, const CString &s2) { return s1.Compare(s2) == 0; }
BOOL operator==(const CString &s1, LPCSTR s2) { return s1.Compare(s2) == 0; }
BOOL operator==(LPCSTR s1, const CString &s2) { return s2.Compare(s1) == 0; }
BOOL operator!=(const CString &s1, const CString &s2) { return s1.Compare(s2) != 0; }
BOOL operator!=(const CString &s1, LPCSTR s2) { return s1.Compare(s2) != 0; }
BOOL operator!=(LPCSTR s1, const CString &s2) { return s2.Compare(s1) != 0; }
BOOL operator<(const CString &s1, const CString &s2) { return s1.Compare(s2) < 0; }
