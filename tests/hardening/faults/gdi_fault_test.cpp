// The creation fault setting itself: exactly the chosen creation of the chosen kind fails.
#include "w32/gdi_internal.h"

#include <windows.h>

#include <gtest/gtest.h>

using w32::gdi::CreationKind;

namespace {

// Each row pairs a fault kind with one function that makes such an object. Bitmaps and regions
// have two rows each, so both of their creation functions must count towards the same fault.
struct Kind
{
	const char* name;
	CreationKind kind;
	HGDIOBJ (*create)();
};

HGDIOBJ MakeFont()
{
	LOGFONTA lf{};
	lf.lfHeight = -11;
	return CreateFontIndirectA(&lf);
}
HGDIOBJ MakeBrush()
{
	return CreateSolidBrush(RGB(1, 2, 3));
}
HGDIOBJ MakeBitmap()
{
	return CreateBitmap(4, 4, 1, 32, nullptr);
}
HGDIOBJ MakeCompatibleBitmap()
{
	// The bitmap does not need the DC after its creation, so the DC goes here and the caller has
	// one object to free, or null when the creation failed.
	HDC dc = CreateCompatibleDC(nullptr);
	HGDIOBJ b = CreateCompatibleBitmap(dc, 4, 4);
	DeleteDC(dc);
	return b;
}
HGDIOBJ MakeRectRegion()
{
	return CreateRectRgn(0, 0, 4, 4);
}
HGDIOBJ MakeEllipticRegion()
{
	RECT r{0, 0, 8, 8};
	return CreateEllipticRgnIndirect(&r);
}

const Kind kKinds[] = {
	{"font", CreationKind::Font, MakeFont},
	{"brush", CreationKind::Brush, MakeBrush},
	{"bitmap", CreationKind::Bitmap, MakeBitmap},
	{"compatible bitmap", CreationKind::Bitmap, MakeCompatibleBitmap},
	{"rectangular region", CreationKind::Region, MakeRectRegion},
	{"elliptic region", CreationKind::Region, MakeEllipticRegion},
};

} // namespace

TEST(GdiFaults, OnlyTheNthCreationOfTheKindFailsAndNothingIsLeftOfIt)
{
	for (const Kind& k : kKinds)
	{
		size_t live = w32::gdi::GetLiveCounts().Total();
		w32::gdi::SetCreationFaultInjection(k.kind, 3);
		// Creations of the other kinds are not counted.
		for (const Kind& other : kKinds)
		{
			// This compares kinds, not rows: in the "bitmap" row the compatible bitmap is skipped
			// too, because making it would use up one of the three counted creations.
			if (other.kind == k.kind)
				continue;
			HGDIOBJ o = other.create();
			EXPECT_NE(o, nullptr) << k.name << " set, " << other.name << " made";
			DeleteObject(o);
		}
		HGDIOBJ made[5];
		for (HGDIOBJ& o : made)
			o = k.create();
		w32::gdi::SetCreationFaultInjection(k.kind, 0);
		// With 3 set, made[2] is the third creation and must be null; made[3] and made[4] show
		// that the fault strikes once and does not stay on.
		for (int i = 0; i < 5; ++i)
			EXPECT_EQ(made[i] == nullptr, i == 2) << k.name << " creation " << i + 1;
		// Five tries less one failure give live + 4. A failed creation that still counted as an
		// object would give live + 5.
		EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), live + 4) << k.name;
		for (HGDIOBJ o : made)
		{
			if (o)
			{
				EXPECT_TRUE(DeleteObject(o));
			}
		}
		EXPECT_EQ(w32::gdi::GetLiveCounts().Total(), live) << k.name;
	}
}

TEST(GdiFaults, SettingAgainRestartsTheCountAndZeroTurnsItOff)
{
	w32::gdi::SetCreationFaultInjection(CreationKind::Brush, 2);
	HBRUSH a = CreateSolidBrush(0);
	// Brush a was the first creation under the setting 2, so it succeeded. Setting 1 counts from
	// here, so the very next creation fails although a came before it.
	w32::gdi::SetCreationFaultInjection(CreationKind::Brush, 1);
	EXPECT_EQ(CreateSolidBrush(0), nullptr);
	HBRUSH b = CreateSolidBrush(0); // the one setting is used up
	w32::gdi::SetCreationFaultInjection(CreationKind::Brush, 0);
	HBRUSH c = CreateSolidBrush(0);
	EXPECT_NE(a, nullptr);
	EXPECT_NE(b, nullptr);
	EXPECT_NE(c, nullptr);
	for (HBRUSH h : {a, b, c})
		DeleteObject(h);
}
