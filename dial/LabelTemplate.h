// Checks a label template before it reaches a formatter: only a template with exactly one integer
// conversion may be formatted with the position, and only with an argument of the type that
// conversion reads.
#ifndef KOLVANE_LABELTEMPLATE_H
#define KOLVANE_LABELTEMPLATE_H

#include <string>

struct LabelTemplate
{
	enum Argument
	{
		None,     // not a template of one integer conversion: show it as its literal text
		Int,      // format with an int
		LongLong, // format with a long long
	};
	Argument argument = None;
	std::string format; // the template to hand to the formatter, length modifier made portable
};

// Accepts "%%" anywhere and exactly one of d, i, o, u, x, X, with flags, a width and a precision
// (written as digits, at most 1024 each) and the length modifiers h, hh, l, ll, I32 or I64. A
// 32-bit "l" conversion is formatted as a plain int, so the text is the same where long is wider.
LabelTemplate ParseLabelTemplate(const char* pszTemplate);

#endif
