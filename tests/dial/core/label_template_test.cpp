// Which label templates may reach a formatter, and in what form.
#include "LabelTemplate.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
	const char* tmpl;
	LabelTemplate::Argument argument;
	// The expected text is rewritten where needed to match the argument type: "%ld" read as an Int
	// loses its l, and "%I64d" becomes "%lld". Flags, width, precision and literal text stay as
	// they were.
	const char* format;
};

const Case kCases[] = {
	{"%ld\xB0", LabelTemplate::Int, "%d\xB0"},
	{"%d", LabelTemplate::Int, "%d"},
	{"%+05.3i %%", LabelTemplate::Int, "%+05.3i %%"},
	{"%%%x%%", LabelTemplate::Int, "%%%x%%"},
	{"%-8lu", LabelTemplate::Int, "%-8u"},
	{"%hX", LabelTemplate::Int, "%hX"},
	{"%hhd", LabelTemplate::Int, "%hhd"},
	{"%lld", LabelTemplate::LongLong, "%lld"},
	{"%I64d", LabelTemplate::LongLong, "%lld"},
	{"%I32o", LabelTemplate::Int, "%o"},
	{"Pos %1024d", LabelTemplate::Int, "Pos %1024d"},
};

TEST(LabelTemplate, OneIntegerConversionIsFormattedWithItsOwnArgumentType)
{
	for (const Case& c : kCases)
	{
		LabelTemplate t = ParseLabelTemplate(c.tmpl);
		EXPECT_EQ(t.argument, c.argument) << c.tmpl;
		EXPECT_EQ(t.format, c.format) << c.tmpl;
	}
}

TEST(LabelTemplate, AnythingElseIsNeverFormatted)
{
	// The limits are tested from both sides: a width of 1024 is accepted above, 1025 is refused
	// here. One valid conversion is not enough either, as "%d\xB0%" fails on the lone percent sign
	// at its end.
	const char* const kRefused[] = {
		"%s",   "%n",  "%d %d", "%*d", "%.*d",   "%f",  "%c",  "%p",  "no conversion", "",
		"100%", "%",   "%l",    "%ls", "%lf",    "%zd", "%jd", "%Lf", "%1025d",        "%.99999999999d",
		"%d%s", "%5%", "%I16d", "%qd", "%d\xB0%"};
	for (const char* tmpl : kRefused)
	{
		LabelTemplate t = ParseLabelTemplate(tmpl);
		EXPECT_EQ(t.argument, LabelTemplate::None) << tmpl;
	}
	EXPECT_EQ(ParseLabelTemplate(nullptr).argument, LabelTemplate::None);
}

} // namespace
