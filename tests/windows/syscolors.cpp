// kolvane-syscolors: carries the stand-in's system colours over to a Wine prefix.
//   kolvane-syscolors reg          the colours of this platform as a registry file for
//                                  HKEY_CURRENT_USER\Control Panel\Colors ("R G B" values)
//   kolvane-syscolors list         the same as "INDEX R G B" lines
//   kolvane-syscolors check FILE   compares this platform's GetSysColor with such a list
// Built on the stand-in to write the files, under Wine to check that the prefix took them: the
// dials are drawn in system colours, and the Windows step compares their pixels.
// Exits 1 when a colour differs, 2 on bad arguments or an unreadable list.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The registry's value name of each system colour, by index (COLOR_SCROLLBAR .. COLOR_MENUBAR).
const char* const kNames[] = {
	"Scrollbar",
	"Background",
	"ActiveTitle",
	"InactiveTitle",
	"Menu",
	"Window",
	"WindowFrame",
	"MenuText",
	"WindowText",
	"TitleText",
	"ActiveBorder",
	"InactiveBorder",
	"AppWorkspace",
	"Hilight",
	"HilightText",
	"ButtonFace",
	"ButtonShadow",
	"GrayText",
	"ButtonText",
	"InactiveTitleText",
	"ButtonHilight",
	"ButtonDkShadow",
	"ButtonLight",
	"InfoText",
	"InfoWindow",
	"ButtonAlternateFace",
	"HotTrackingColor",
	"GradientActiveTitle",
	"GradientInactiveTitle",
	"MenuHilight",
	"MenuBar",
};
const int kCount = sizeof kNames / sizeof kNames[0];

std::string Rgb(COLORREF c)
{
	return std::to_string(GetRValue(c)) + " " + std::to_string(GetGValue(c)) + " " + std::to_string(GetBValue(c));
}

void PrintReg()
{
	std::printf("REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n");
	for (int i = 0; i < kCount; ++i)
		std::printf("\"%s\"=\"%s\"\n", kNames[i], Rgb(GetSysColor(i)).c_str());
}

void PrintList()
{
	for (int i = 0; i < kCount; ++i)
		std::printf("%d %s\n", i, Rgb(GetSysColor(i)).c_str());
}

int Check(const char* path)
{
	std::ifstream in(path);
	if (!in)
	{
		std::fprintf(stderr, "syscolors: cannot read %s\n", path);
		return 2;
	}
	int checked = 0, wrong = 0;
	std::string line;
	for (int lineNo = 1; std::getline(in, line); ++lineNo)
	{
		std::istringstream words(line);
		int index, r, g, b;
		std::string rest;
		if (!(words >> index >> r >> g >> b) || (words >> rest) || index < 0 || index >= kCount)
		{
			std::fprintf(stderr, "syscolors: %s:%d: expected 'INDEX R G B' with INDEX below %d\n", path, lineNo,
			             kCount);
			return 2;
		}
		++checked;
		const COLORREF want = RGB(r, g, b), got = GetSysColor(index);
		if (got != want)
		{
			std::printf("syscolors: %d (%s) is %s, expected %s\n", index, kNames[index], Rgb(got).c_str(),
			            Rgb(want).c_str());
			++wrong;
		}
	}
	std::printf("system colours: %d checked, %d differ\n", checked, wrong);
	return wrong || checked == 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc == 2 && std::strcmp(argv[1], "reg") == 0)
		return PrintReg(), 0;
	if (argc == 2 && std::strcmp(argv[1], "list") == 0)
		return PrintList(), 0;
	if (argc == 3 && std::strcmp(argv[1], "check") == 0)
		return Check(argv[2]);
	std::fprintf(stderr, "usage: kolvane-syscolors reg | list | check FILE\n");
	return 2;
}
