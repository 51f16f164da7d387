// The dial's properties, label, ownership of its GDI objects and run-time class.
#include "dial_fixture.h"

#include <cstring>

namespace {

using Dial = Probe<CKolvaneCtrl>;

// Reads a font's attributes back from GDI, so a test sees what the font object was built with and
// not only what the dial has stored.
LOGFONT FontOf(HGDIOBJ font)
{
	LOGFONT lf;
	// Zeroed first because NewControlHasItsDefaults compares the whole structure with memcmp,
	// bytes behind the face name's terminator included. If GetObject fails, the caller gets zeros
	// and not stack contents.
	memset(&lf, 0, sizeof(lf));
	::GetObject(font, sizeof(lf), &lf);
	return lf;
}

// The colour a brush was created with. A handle GetObject cannot read gives 0, which equals black,
// so compare against another colour to tell the two apart.
COLORREF BrushColour(HBRUSH brush)
{
	LOGBRUSH lb{};
	::GetObject(brush, sizeof(lb), &lb);
	return lb.lbColor;
}

TEST(KolvaneCtrlProperties, NewControlHasItsDefaults)
{
	Dial dial;
	EXPECT_EQ(dial.GetZeroAngle(), 0);
	EXPECT_FALSE(dial.GetReversed());
	EXPECT_FALSE(dial.GetRotaryStyle());
	EXPECT_FALSE(dial.GetGrabThumbOnly());
	EXPECT_EQ(dial.GetThumbRadius(), 7);
	EXPECT_STREQ((LPCTSTR)dial.GetLabelFormat(), "%ld\xB0");
	EXPECT_EQ(dial.m_crLabel, ::GetSysColor(COLOR_WINDOWTEXT));
	// Equal colours, yet two separate brush objects: with one shared handle, deleting the face
	// brush would take the thumb's brush away too.
	EXPECT_NE(dial.m_hFaceBrush, dial.m_hThumbBrush);
	EXPECT_EQ(BrushColour(dial.m_hFaceBrush), ::GetSysColor(COLOR_BTNFACE));
	EXPECT_EQ(BrushColour(dial.m_hThumbBrush), ::GetSysColor(COLOR_BTNFACE));

	LOGFONT lfGui = FontOf(::GetStockObject(DEFAULT_GUI_FONT));
	LOGFONT lfLabel = FontOf(dial.m_fontLabel.m_hObject);
	EXPECT_EQ(memcmp(&lfGui, &dial.m_lfLabel, sizeof(LOGFONT)), 0);
	EXPECT_EQ(lfLabel.lfHeight, lfGui.lfHeight);
	EXPECT_STREQ(lfLabel.lfFaceName, lfGui.lfFaceName);
}

TEST(KolvaneCtrlProperties, SettersStoreWhatGettersReturn)
{
	Dial dial;
	// 450 is more than a full turn and comes back as 450, not 90: the setter stores the angle
	// without reducing it.
	dial.SetZeroAngle(450);
	dial.SetReversed(true);
	dial.SetRotaryStyle(true);
	dial.SetGrabThumbOnly(true);
	dial.SetThumbRadius(12);
	dial.SetLabelColor(RGB(1, 2, 3));
	EXPECT_EQ(dial.GetZeroAngle(), 450);
	EXPECT_TRUE(dial.GetReversed());
	EXPECT_TRUE(dial.GetRotaryStyle());
	EXPECT_TRUE(dial.GetGrabThumbOnly());
	EXPECT_EQ(dial.GetThumbRadius(), 12);
	EXPECT_EQ(dial.m_crLabel, RGB(1, 2, 3));

	// GetLabelFormat returns a CString by value, so assigning to the caller's string must leave
	// the dial's own template as it was.
	CString strCopy = dial.GetLabelFormat();
	strCopy = "changed %d";
	EXPECT_STREQ((LPCTSTR)dial.GetLabelFormat(), "%ld\xB0");
}

TEST(KolvaneCtrlProperties, FontSettersChangeOneFieldAndRebuildTheFont)
{
	Dial dial;
	struct Case
	{
		int height;
		LONG expected;
	};
	// The setter negates whatever it is given: 14 is stored as -14 and -14 as 14. To GDI a
	// negative height means character height and a positive one cell height, so the sign changes
	// the size of the text.
	for (Case c : {Case{14, -14}, Case{-14, 14}})
	{
		dial.SetLabelHeight(c.height);
		EXPECT_EQ(dial.m_lfLabel.lfHeight, c.expected);
		EXPECT_EQ(FontOf(dial.m_fontLabel.m_hObject).lfHeight, c.expected);
	}

	// These checks read the built font, not m_lfLabel, so a setter that stored its value without
	// rebuilding the font would fail. Each flag tried both ways must also clear again.
	dial.SetLabelItalic(true);
	EXPECT_TRUE(FontOf(dial.m_fontLabel.m_hObject).lfItalic);
	dial.SetLabelItalic(false);
	EXPECT_FALSE(FontOf(dial.m_fontLabel.m_hObject).lfItalic);
	dial.SetLabelUnderline(true);
	EXPECT_TRUE(FontOf(dial.m_fontLabel.m_hObject).lfUnderline);
	dial.SetLabelBold(true);
	EXPECT_EQ(FontOf(dial.m_fontLabel.m_hObject).lfWeight, FW_BOLD);
	dial.SetLabelBold(false);
	EXPECT_EQ(FontOf(dial.m_fontLabel.m_hObject).lfWeight, FW_NORMAL);

	dial.SetLabelFace("Comic Sans MS");
	EXPECT_STREQ(FontOf(dial.m_fontLabel.m_hObject).lfFaceName, "Comic Sans MS");
}

// Each font setter changes its one field of the label's LOGFONT, nothing else, and builds the font
// from the whole of it.
TEST(KolvaneCtrlProperties, EachFontSetterChangesOneFieldOnly)
{
	// One setter call and the same change made by hand to a LOGFONT. The lambdas capture nothing,
	// which lets them convert to plain function pointers.
	struct Case
	{
		const char* name;
		void (*set)(Dial&);
		void (*expect)(LOGFONT&);
	};
	const Case kCases[] = {
		{"bold", [](Dial& d) { d.SetLabelBold(true); }, [](LOGFONT& lf) { lf.lfWeight = FW_BOLD; }},
		{"not bold", [](Dial& d) { d.SetLabelBold(false); }, [](LOGFONT& lf) { lf.lfWeight = FW_NORMAL; }},
		{"underline", [](Dial& d) { d.SetLabelUnderline(true); }, [](LOGFONT& lf) { lf.lfUnderline = 1; }},
		{"no underline", [](Dial& d) { d.SetLabelUnderline(false); }, [](LOGFONT& lf) { lf.lfUnderline = 0; }},
		{"italic", [](Dial& d) { d.SetLabelItalic(true); }, [](LOGFONT& lf) { lf.lfItalic = 1; }},
		{"height", [](Dial& d) { d.SetLabelHeight(14); }, [](LOGFONT& lf) { lf.lfHeight = -14; }},
		{"face", [](Dial& d) { d.SetLabelFace("Comic Sans MS"); },
	     [](LOGFONT& lf) {
			 memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
			 // The name is 13 characters and its terminator, well inside the LF_FACESIZE (32)
			 // characters of the array.
			 strcpy(lf.lfFaceName, "Comic Sans MS");
		 }},
	};
	for (const Case& c : kCases)
	{
		SCOPED_TRACE(c.name);
		// A new dial for each case, so one setter's change cannot hide in the next case's
		// expectation.
		Dial dial;
		dial.SetLabelHeight(9); // a height unlike the default and unlike the cases'
		// Must be copied after the height is set and before the case's setter runs. It then holds
		// lfHeight -9, and a setter that started again from the default font would lose that
		// value.
		LOGFONT expected = dial.m_lfLabel;
		c.expect(expected);
		c.set(dial);
		// Compared field by field up to the face name, and the face name as text.
		EXPECT_EQ(dial.m_lfLabel.lfHeight, expected.lfHeight);
		EXPECT_EQ(dial.m_lfLabel.lfWidth, expected.lfWidth);
		EXPECT_EQ(dial.m_lfLabel.lfEscapement, expected.lfEscapement);
		EXPECT_EQ(dial.m_lfLabel.lfOrientation, expected.lfOrientation);
		EXPECT_EQ(dial.m_lfLabel.lfWeight, expected.lfWeight);
		EXPECT_EQ(dial.m_lfLabel.lfItalic, expected.lfItalic);
		EXPECT_EQ(dial.m_lfLabel.lfUnderline, expected.lfUnderline);
		EXPECT_EQ(dial.m_lfLabel.lfStrikeOut, expected.lfStrikeOut);
		EXPECT_EQ(dial.m_lfLabel.lfCharSet, expected.lfCharSet);
		EXPECT_EQ(dial.m_lfLabel.lfOutPrecision, expected.lfOutPrecision);
		EXPECT_EQ(dial.m_lfLabel.lfClipPrecision, expected.lfClipPrecision);
		EXPECT_EQ(dial.m_lfLabel.lfQuality, expected.lfQuality);
		EXPECT_EQ(dial.m_lfLabel.lfPitchAndFamily, expected.lfPitchAndFamily);
		EXPECT_STREQ(dial.m_lfLabel.lfFaceName, expected.lfFaceName);

		// The stored structure may be right while the font is stale, so the font object is read as
		// well: -9 must show in its height in every case but "height", where it is -14.
		LOGFONT built = FontOf(dial.m_fontLabel.m_hObject);
		EXPECT_EQ(built.lfHeight, expected.lfHeight);
		EXPECT_EQ(built.lfWeight, expected.lfWeight);
		EXPECT_EQ(built.lfItalic, expected.lfItalic);
		EXPECT_EQ(built.lfUnderline, expected.lfUnderline);
		EXPECT_STREQ(built.lfFaceName, expected.lfFaceName);
	}
}

// Setters store and nothing more: no repaint is asked for, the geometry and the position stay.
TEST(KolvaneCtrlProperties, SettersNeitherRepaintNorLayOut)
{
	AttachedDial<> a;
	a.w.SetRange(0, 359);
	a.w.SetPos(45);
	a.w.PaintNow();
	// An assertion, because an update region still pending from set-up would make the same check
	// after the setters meaningless.
	ASSERT_FALSE(::GetUpdateRect(a.w.trackbar, NULL, FALSE));
	Dial& dial = a.dial;
	dial.SetLabelFormat("%d");
	dial.SetThumbRadius(12);
	dial.SetGrabThumbOnly(true);
	dial.SetZeroAngle(90);
	dial.SetReversed(true);
	dial.SetRotaryStyle(true);
	dial.SetFaceColor(RGB(255, 255, 0));
	dial.SetThumbColor(RGB(0, 0, 255));
	dial.SetLabelColor(RGB(255, 0, 0));
	dial.SetLabelBold(true);
	dial.SetLabelUnderline(true);
	dial.SetLabelItalic(true);
	dial.SetLabelHeight(20);
	dial.SetLabelFace("Arial");
	EXPECT_FALSE(::GetUpdateRect(a.w.trackbar, NULL, FALSE));
	// The radius worked out while the thumb radius was still 7 stays, although 12 is stored by
	// now.
	EXPECT_EQ(dial.m_nRadius, 42);
	EXPECT_EQ(dial.m_ptThumb.x, 78); // as last painted
	EXPECT_EQ(dial.m_ptThumb.y, 21);
	EXPECT_EQ(a.w.Pos(), 45);
	EXPECT_TRUE(a.w.Drain().empty());
}

TEST(KolvaneCtrlProperties, LongFaceNameKeepsItsFirst31Characters)
{
	Dial dial;
	const char kLong[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
	// 31 characters just fit with the terminator, 32 is the first length that must be cut, and 62
	// is the whole of kLong.
	for (size_t len : {31u, 32u, 62u})
	{
		dial.SetLabelFace(CString(std::string(kLong, len).c_str()));
		EXPECT_EQ(std::string(dial.m_lfLabel.lfFaceName), std::string(kLong, 31)) << len;
		EXPECT_EQ(dial.m_lfLabel.lfFaceName[LF_FACESIZE - 1], '\0');
	}
}

TEST(KolvaneCtrlRuntimeClass, IdentifiableButNotCreatable)
{
	// The control class itself and not the Probe, so the run-time class asked for is its own.
	CKolvaneCtrl dial;
	CRuntimeClass* pClass = dial.GetRuntimeClass();
	EXPECT_EQ(pClass, RUNTIME_CLASS(CKolvaneCtrl));
	EXPECT_STREQ(pClass->m_lpszClassName, "CKolvaneCtrl");
	// 0xFFFF is the schema MFC gives a class that is dynamic but not serialisable; the null
	// creation function below makes CRuntimeClass::CreateObject return NULL.
	EXPECT_EQ(pClass->m_wSchema, 0xFFFFu);
	EXPECT_EQ(pClass->m_pfnCreateObject, nullptr);
	EXPECT_TRUE(dial.IsKindOf(RUNTIME_CLASS(CSliderCtrl)));
}

struct LabelCase
{
	const char* tmpl;
	int pos;
	const char* text;
};

// The label of the default template, of other single integer conversions, and of templates that
// are shown as written because no formatter may take them.
TEST(KolvaneCtrlLabel, FormatsOneIntegerConversionAndShowsAnythingElseAsWritten)
{
	// "%lx" of -1 gives eight digits, so the value is formatted as 32 bits, while "%I64d" needs it
	// widened to 64. "%%" takes no argument and does not count as a second conversion. "%s" and
	// "%n" would use the number as a pointer, and "%*d" and "%d %d" would read an argument that is
	// not passed.
	const LabelCase kCases[] = {
		{"%ld\xB0", 42, "42\xB0"}, {"%ld\xB0", -179, "-179\xB0"}, {"%ld\xB0", 0, "0\xB0"}, {"%5ld", 42, "   42"},
		{"%lx", -1, "ffffffff"},   {"%+d %%", 7, "+7 %"},         {"%I64d", -5, "-5"},     {"%s", 42, "%s"},
		{"%n", 42, "%n"},          {"%d %d", 42, "%d %d"},        {"%*d", 42, "%*d"},      {"%s%d", 42, "%s%d"},
		{"Off", 42, "Off"},
	};
	AttachedDial<> a;
	CKolvaneCtrl& dial = a.dial;
	DialWindow& w = a.w;
	// A trackbar clamps its position to its range, so -179 needs a range that reaches down to it.
	w.SetRange(-179, 180);
	for (const LabelCase& c : kCases)
	{
		w.SetPos(c.pos);
		dial.SetLabelFormat(c.tmpl);
		EXPECT_STREQ((LPCTSTR)dial.FormatLabel(), c.text) << c.tmpl;
	}
}

// Every operation reaches the others through the virtual mechanism, so a subclass can replace
// one alone.
class Spy : public CKolvaneCtrl
{
public:
	int rebuilds = 0, geometries = 0, notifications = 0, mappings = 0;
	// Differs from the stored template, so "spy 3" below can only come from a FormatLabel that
	// asks this method and does not read the field.
	CString GetLabelFormat() const override { return "spy %d"; }
	void RebuildLabelFont() override
	{
		// Each override counts and then calls the base, so the dial goes on working as usual while
		// it is watched.
		++rebuilds;
		CKolvaneCtrl::RebuildLabelFont();
	}
	void UpdateGeometry() override
	{
		++geometries;
		CKolvaneCtrl::UpdateGeometry();
	}
	bool SetPosFromPoint(CPoint& point) override
	{
		++mappings;
		return CKolvaneCtrl::SetPosFromPoint(point);
	}
	void NotifyParent(UINT nCode) override
	{
		++notifications;
		CKolvaneCtrl::NotifyParent(nCode);
	}
};

TEST(KolvaneCtrlVirtuals, OperationsAreCalledThroughTheVirtualMechanism)
{
	AttachedDial<Spy> a;
	Spy& spy = a.dial;
	DialWindow& w = a.w;
	// Attaching lays the dial out once, and the resize that follows adds exactly one more.
	EXPECT_EQ(spy.geometries, 1);
	::SetWindowPos(w.trackbar, NULL, 0, 0, 80, 80, SWP_NOMOVE | SWP_NOZORDER);
	EXPECT_EQ(spy.geometries, 2);

	spy.SetLabelBold(true);
	spy.SetLabelUnderline(true);
	spy.SetLabelItalic(true);
	spy.SetLabelHeight(12);
	spy.SetLabelFace("Arial");
	// One rebuild for each of the five setters. Creating the dial adds none, since a virtual call
	// made during the base constructor cannot reach Spy.
	EXPECT_EQ(spy.rebuilds, 5);

	w.SetPos(3);
	EXPECT_STREQ((LPCTSTR)spy.FormatLabel(), "spy 3");

	::SendMessageA(w.trackbar, WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(80, 40));
	::SendMessageA(w.trackbar, WM_LBUTTONUP, 0, ClientPoint(40, 70));
	::SendMessageA(w.trackbar, WM_KEYDOWN, VK_RIGHT, 0);
	// The press and the release each turn a point into a position; the key press has no point to
	// map.
	EXPECT_EQ(spy.mappings, 2);
	EXPECT_EQ(spy.notifications, 4); // track, track, position, line down
}

} // namespace
