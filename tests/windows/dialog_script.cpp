// kolvane-dialog-script STATES DIR: the host script that takes the stand-in's demo through the
// states of the Windows step's comparison: each state's input, then "shot DIR/STATE.png" (the
// active window, frame included: the main dialog or the about box). Under Wine
// kolvane-drive-dialogs gives the same input.
#include <cstdio>
#include <string>

#include "dialog_states.h"

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: kolvane-dialog-script STATES DIR\n");
		return 2;
	}
	auto states = dialogstates::LoadOrSay(argv[1], "dialog-script");
	if (!states)
		return 2;
	for (const dialogstates::State& s : *states)
	{
		for (const std::string& line : s.input)
			std::printf("%s\n", line.c_str());
		std::printf("shot %s/%s.png\n", argv[2], s.name.c_str());
	}
	return 0;
}
