/*
 * Scans the template once, copying literal text and rebuilding its conversion piece by piece from
 * the parts it recognises. Width and precision share one bounded digit reader. A malformed or
 * second conversion ends the scan with a default result: None and an empty format.
 */
#include "LabelTemplate.h"

#include <string.h>

namespace {
const int kMaxFieldValue = 1024;

// Reads a run of digits; false when it is longer than a field size may be.
bool ReadField(const char*& p, std::string& out)
{
	long nValue = 0;
	while (*p >= '0' && *p <= '9')
	{
		// Tested after each digit, so the value peaks at 1024 * 10 + 9 = 10249 and cannot
		// overflow.
		nValue = nValue * 10 + (*p - '0');
		if (nValue > kMaxFieldValue)
			return false;
		out += *p++;
	}
	return true;
}
} // namespace

LabelTemplate ParseLabelTemplate(const char* pszTemplate)
{
	LabelTemplate result;
	if (pszTemplate == nullptr)
		return result;

	std::string strOut;
	LabelTemplate::Argument argument = LabelTemplate::None;
	int nConversions = 0;

	for (const char* p = pszTemplate; *p != '\0';)
	{
		if (*p != '%')
		{
			strOut += *p++;
			continue;
		}
		if (p[1] == '%')
		{
			strOut += "%%";
			p += 2;
			continue;
		}

		std::string strSpec = "%";
		++p;
		// The end is tested first because strchr also finds the terminator.
		while (*p != '\0' && strchr("-+ #0", *p) != nullptr)
			strSpec += *p++;
		if (!ReadField(p, strSpec))
			return LabelTemplate();
		if (*p == '.')
		{
			strSpec += *p++;
			if (!ReadField(p, strSpec))
				return LabelTemplate();
		}

		LabelTemplate::Argument thisArgument = LabelTemplate::Int;
		std::string strLength;
		if (p[0] == 'h' && p[1] == 'h')
			strLength = "hh", p += 2;
		else if (p[0] == 'h')
			strLength = "h", p += 1;
		else if (p[0] == 'l' && p[1] == 'l')
			strLength = "ll", p += 2, thisArgument = LabelTemplate::LongLong;
		else if (p[0] == 'l')
			p += 1; // long is 32 bits wide on the system the templates are written for
		else if (strncmp(p, "I64", 3) == 0)
			strLength = "ll", p += 3, thisArgument = LabelTemplate::LongLong;
		else if (strncmp(p, "I32", 3) == 0)
			p += 3;

		// A '*' width or precision stops here too; it would read a second argument.
		if (*p == '\0' || strchr("dioxXu", *p) == nullptr)
			return LabelTemplate();
		// For example, "%05I64d" becomes "%05lld".
		strSpec += strLength;
		strSpec += *p++;

		if (++nConversions > 1)
			return LabelTemplate();
		argument = thisArgument;
		strOut += strSpec;
	}

	// Without a conversion, "100%%" stays None, and its "%%" is not collapsed.
	if (nConversions != 1)
		return result;
	result.argument = argument;
	result.format = strOut;
	return result;
}
