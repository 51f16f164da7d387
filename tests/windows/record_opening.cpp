// kolvane-record-opening FILE TARGET: the harmless program the Windows step's prefix registers for
// opening web addresses, so that the link opens successfully under Wine as the stand-in's opener
// lets it: appends TARGET and a line break to FILE and succeeds. A program without a console, so
// that starting it shows no window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
	if (__argc != 3)
		return 2;
	FILE* out = std::fopen(__argv[1], "ab"); // a line break, not a Windows one
	if (!out)
		return 1;
	std::fprintf(out, "%s\n", __argv[2]);
	return std::fclose(out) == 0 ? 0 : 1;
}
