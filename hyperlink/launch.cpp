// The class-wide launcher of CHyperLink: the shell first, then the command registered for ".htm".
#include "hyperlink.h"

#include <mbstring.h>
#include <shellapi.h>

#include <cstring>

namespace {
const char kOpenCommand[] = "\\shell\\open\\command";
const char kQuotedPlaceholder[] = "\"%1\"";
const char kPlaceholder[] = "%1";

BOOL IsBlank(TCHAR ch)
{
	return ch == ' ' || ch == '\t';
}

// Whether a command line ends inside a quoted part, read by the rules by which the started
// program's run-time splits its command line: each quote opens or closes one, except that after
// the program name a quote behind an odd number of backslashes is a literal one. ("" inside a
// quoted part is a literal quote that leaves it open, just as two quotes would.)
BOOL EndsInsideQuotes(LPCTSTR psz)
{
	BOOL bQuoted = FALSE;
	while (IsBlank(*psz))
		psz++;
	for (; *psz != '\0' && (bQuoted || !IsBlank(*psz)); psz++)
		if (*psz == '"')
			bQuoted = !bQuoted;
	while (*psz != '\0')
	{
		int nSlashes = 0;
		for (; *psz == '\\'; psz++)
			nSlashes++;
		if (*psz == '\0')
			break;
		if (*psz == '"' && nSlashes % 2 == 0)
			bQuoted = !bQuoted;
		psz++;
	}
	return bQuoted;
}

// The text as exactly one argument by those rules: in quotes, each quote in it escaped, and the
// backslashes before a quote or before the closing quote doubled.
CString QuoteArgument(LPCTSTR psz)
{
	CString str = _T("\"");
	int nSlashes = 0;
	for (; *psz != '\0'; psz++)
	{
		if (*psz == '\\')
		{
			nSlashes++;
			continue;
		}
		if (*psz == '"')
			nSlashes = 2 * nSlashes + 1;
		for (; nSlashes > 0; nSlashes--)
			str += _T('\\');
		str += *psz;
	}
	for (nSlashes *= 2; nSlashes > 0; nSlashes--)
		str += _T('\\');
	str += _T('"');
	return str;
}
} // namespace

int CHyperLink::LaunchTarget(LPCTSTR lpszTarget, int nShowCmd)
{
	if (lpszTarget == NULL)
		lpszTarget = _T(""); // opens nothing: the shell reports the missing file
	int nResult = (int)(INT_PTR)ShellExecute(NULL, _T("open"), lpszTarget, NULL, NULL, nShowCmd);
	if ((UINT)nResult > 32)
		return nResult;

	// The registered program gets the target as its argument: one that begins with "-" would be
	// read as an option of that program, not as something to open.
	if (lpszTarget[0] == '-')
		return nResult;

	// Holds the class name, then its key path, then the registered command: at most 259 characters
	// of a value plus the 19 of the key suffix.
	TCHAR szCommand[2 * MAX_PATH];
	if (QueryDefaultValue(HKEY_CLASSES_ROOT, _T(".htm"), szCommand) != ERROR_SUCCESS)
		return nResult;
	lstrcat(szCommand, kOpenCommand);
	if (QueryDefaultValue(HKEY_CLASSES_ROOT, szCommand, szCommand) != ERROR_SUCCESS)
		return nResult;

	// The program part ends where the placeholder begins, the quoted form preferred.
	TCHAR* pPlaceholder = (TCHAR*)_mbsstr((unsigned char*)szCommand, (const unsigned char*)kQuotedPlaceholder);
	if (pPlaceholder == NULL)
		pPlaceholder = strstr(szCommand, kPlaceholder);
	if (pPlaceholder != NULL)
		*pPlaceholder = '\0';

	// Without a program part the target itself would be run as the program, and after one that
	// ends inside quotes the target's own quotes would split it into several arguments.
	LPCTSTR pszProgram = szCommand;
	while (IsBlank(*pszProgram))
		pszProgram++;
	if (*pszProgram == '\0' || EndsInsideQuotes(szCommand))
		return nResult;

	// The target goes over as exactly one argument, quoted, so that blanks or quotes in it add no
	// arguments or options. The command line is built in a string of its own size: a long target
	// after a long command would not fit the fixed buffer. WinExec starts the program without a
	// shell, so nothing in the target is run as a command.
	CString strCommandLine = szCommand;
	strCommandLine += _T(" ");
	strCommandLine += QuoteArgument(lpszTarget);
	return (int)WinExec(strCommandLine, nShowCmd);
}

// A value that does not fit the buffer or is no string fails with the registry's code; the output
// is written only after a successful read.
LONG CHyperLink::QueryDefaultValue(HKEY hKey, LPCTSTR lpszSubKey, LPTSTR lpszValue)
{
	HKEY hSubKey;
	LONG lResult = RegOpenKeyEx(hKey, lpszSubKey, 0, KEY_QUERY_VALUE, &hSubKey);
	if (lResult != ERROR_SUCCESS)
		return lResult;

	TCHAR szValue[MAX_PATH];
	LONG cbValue = MAX_PATH;
	lResult = RegQueryValue(hSubKey, NULL, szValue, &cbValue);
	if (lResult == ERROR_SUCCESS)
		lstrcpy(lpszValue, szValue);
	RegCloseKey(hSubKey);
	return lResult;
}

void CHyperLink::ShowLaunchError(int nError)
{
	CString strText;
	switch (nError)
	{
	case 0:
		strText = _T("The operating system is out\nof memory or resources.");
		break;
	case ERROR_FILE_NOT_FOUND:
		strText = _T("The specified file was not found.");
		break;
	case ERROR_PATH_NOT_FOUND:
		strText = _T("The specified path was not found.");
		break;
	case SE_ERR_ACCESSDENIED:
		strText = _T("The operating system denied\naccess to the specified file.");
		break;
	case SE_ERR_OOM:
		strText = _T("There was not enough memory to complete the operation.");
		break;
	case ERROR_BAD_FORMAT:
		strText = _T("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
		break;
	case SE_ERR_SHARE:
		strText = _T("A sharing violation occurred. ");
		break;
	case SE_ERR_ASSOCINCOMPLETE:
		strText = _T("The filename association is\nincomplete or invalid.");
		break;
	case SE_ERR_DDETIMEOUT:
		strText = _T("The DDE transaction could not\nbe completed because the request timed out.");
		break;
	case SE_ERR_DDEFAIL:
		strText = _T("The DDE transaction failed.");
		break;
	case SE_ERR_DDEBUSY:
		strText = _T("The DDE transaction could not\nbe completed because other DDE transactions\n")
				  _T("were being processed.");
		break;
	case SE_ERR_NOASSOC:
		strText = _T("There is no application associated\nwith the given filename extension.");
		break;
	case SE_ERR_DLLNOTFOUND:
		strText = _T("The specified dynamic-link library was not found.");
		break;
	default:
		strText.Format(_T("Unknown Error (%d) occurred."), nError);
		break;
	}
	CString strMessage = _T("Can't open link:\n\n");
	strMessage += strText;
	AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}
