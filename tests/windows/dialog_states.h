// The states of the demo's dialogs that the Windows step compares between the stand-in and Wine,
// read from a states file (data/dialog_states.txt). Each state is the input that leads to it from
// the state before, in the host's script commands, and what the dialog must show then: the main
// dialog's dials, or the about box; the focus and the capture. Shared by the layout probe, the
// Wine driver and the comparison.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "resource.h"

namespace dialogstates {

struct DialShows
{
	int id = 0;        // IDC_ANGLE_DIAL or IDC_TUNER_DIAL
	int pos = 0;       // the trackbar position
	std::string label; // the label text, in the program's code page (Windows-1252)
};

enum class Window
{
	Main,  // the main dialog
	About, // the about box over it
};

struct State
{
	std::string name;
	Window window = Window::Main;
	std::vector<std::string> input; // host script commands, as written
	DialShows dials[2];             // the main dialog's: the angle dial, then the tuner
	int focus = 0;                  // the control with the keyboard focus, 0 for none
	int capture = 0;                // the control holding the mouse capture, 0 for none
};

inline const char* WindowName(Window w)
{
	return w == Window::Main ? "main dialog" : "about box";
}

namespace detail {

// Splits a line into words; a word in double quotes may hold blanks (no escapes).
inline bool Words(const std::string& line, std::vector<std::string>& out, std::string& error)
{
	out.clear();
	size_t i = 0;
	while (true)
	{
		i = line.find_first_not_of(" \t\r", i);
		if (i == std::string::npos)
			return true;
		if (line[i] == '"')
		{
			size_t end = line.find('"', i + 1);
			if (end == std::string::npos)
				return error = "unterminated quote", false;
			out.push_back(line.substr(i + 1, end - i - 1));
			i = end + 1;
		}
		else
		{
			size_t end = line.find_first_of(" \t\r", i);
			out.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
			i = end;
			if (i == std::string::npos)
				return true;
		}
	}
}

// The file is UTF-8; the program's labels are Windows-1252, which agrees with Latin-1 for the
// characters a label may hold here.
inline bool ToLatin1(const std::string& utf8, std::string& out)
{
	out.clear();
	for (size_t i = 0; i < utf8.size(); ++i)
	{
		unsigned char c = static_cast<unsigned char>(utf8[i]);
		if (c < 0x80)
			out += static_cast<char>(c);
		else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() && (utf8[i + 1] & 0xC0) == 0x80)
			out += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
		else
			return false;
	}
	return true;
}

inline bool Number(const std::string& word, int& out)
{
	char* end = nullptr;
	long v = std::strtol(word.c_str(), &end, 10);
	if (word.empty() || *end)
		return false;
	out = static_cast<int>(v);
	return true;
}

inline bool Control(const std::string& word, int& out)
{
	if (word == "angle")
		return out = IDC_ANGLE_DIAL, true;
	if (word == "tuner")
		return out = IDC_TUNER_DIAL, true;
	if (word == "ok")
		return out = 1, true; // IDOK
	if (word == "link")
		return out = IDC_WEB_LINK, true;
	if (word == "none")
		return out = 0, true;
	return false;
}

inline bool IsInput(const std::string& command)
{
	static const char* const kCommands[] = {"move", "down", "up", "click", "key", "keydown", "keyup", "syscommand"};
	for (const char* c : kCommands)
		if (command == c)
			return true;
	return false;
}

// state NAME angle POS "LABEL" tuner POS "LABEL" focus WHO capture WHO
inline bool ParseState(const std::vector<std::string>& w, State& s, std::string& error)
{
	const char* usage = "expected 'state NAME angle POS \"LABEL\" tuner POS \"LABEL\" focus WHO capture WHO'";
	if (w.size() != 12 || w[2] != "angle" || w[5] != "tuner" || w[8] != "focus" || w[10] != "capture")
		return error = usage, false;
	s.name = w[1];
	const int ids[2] = {IDC_ANGLE_DIAL, IDC_TUNER_DIAL};
	for (int d = 0; d < 2; ++d)
	{
		s.dials[d].id = ids[d];
		if (!Number(w[3 + 3 * d], s.dials[d].pos))
			return error = "bad position '" + w[3 + 3 * d] + "'", false;
		if (!ToLatin1(w[4 + 3 * d], s.dials[d].label))
			return error = "a label must be Latin-1 text", false;
	}
	if (!Control(w[9], s.focus) || !Control(w[11], s.capture))
		return error = "focus and capture are angle, tuner, ok, link or none", false;
	return true;
}

// about NAME focus WHO capture WHO
inline bool ParseAbout(const std::vector<std::string>& w, State& s, std::string& error)
{
	if (w.size() != 6 || w[2] != "focus" || w[4] != "capture")
		return error = "expected 'about NAME focus WHO capture WHO'", false;
	s.name = w[1];
	s.window = Window::About;
	if (!Control(w[3], s.focus) || !Control(w[5], s.capture))
		return error = "focus and capture are angle, tuner, ok, link or none", false;
	return true;
}

} // namespace detail

// The states in file order. Errors read "PATH:LINE: what".
inline std::optional<std::vector<State>> Load(const std::string& path, std::string& error)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return error = path + ": cannot read the states", std::nullopt;
	std::vector<State> states;
	std::vector<std::string> pending; // input since the last state
	int lineNo = 0;
	for (std::string line; std::getline(in, line);)
	{
		++lineNo;
		auto fail = [&](const std::string& what) {
			error = path + ":" + std::to_string(lineNo) + ": " + what;
			return std::nullopt;
		};
		if (size_t hash = line.find('#'); hash != std::string::npos)
			line.erase(hash);
		std::vector<std::string> words;
		std::string why;
		if (!detail::Words(line, words, why))
			return fail(why);
		if (words.empty())
			continue;
		if (detail::IsInput(words[0]))
		{
			pending.push_back(line.substr(line.find_first_not_of(" \t")));
			continue;
		}
		if (words[0] != "state" && words[0] != "about")
			return fail("unknown command '" + words[0] + "'");
		State s;
		if (!(words[0] == "state" ? detail::ParseState(words, s, why) : detail::ParseAbout(words, s, why)))
			return fail(why);
		for (const State& other : states)
			if (other.name == s.name)
				return fail("state '" + s.name + "' named twice");
		s.input = std::move(pending);
		pending.clear();
		states.push_back(std::move(s));
	}
	if (!pending.empty())
		return error = path + ": input after the last state", std::nullopt;
	if (states.empty())
		return error = path + ": no states", std::nullopt;
	return states;
}

// Load for a tool's main(): on failure the reason goes to stderr after the tool's name.
inline std::optional<std::vector<State>> LoadOrSay(const char* path, const char* tool)
{
	std::string error;
	auto states = Load(path, error);
	if (!states)
		std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
	return states;
}

} // namespace dialogstates
