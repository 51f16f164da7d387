// kolvane-compare-dialogs STATES RESULTS: compares the whole client area of the demo's dialogs,
// pixel for pixel, as the stand-in and the Windows build under Wine show them in each state of the
// states file (the main dialog, or the about box over it).
// Reads from RESULTS (scripts/test-windows writes them):
//   stand-in/layout.txt, wine/layout.txt   kolvane-dialog-layout on each side
//   stand-in/dialogs/STATE.png             the stand-in's dialog, frame included
//   wine/dialogs/STATE.png, STATE.txt      Wine's screen, and where kolvane-drive-dialogs found
//                                          the dialog (and the main dialog's dials) on it
// First refuses to compare when the two sides lay the dialogs out differently (base units, fonts,
// client areas, dial rectangles) or Wine's running dialog differs from its layout. Then compares
// every pixel of the client area, except the tuner's label: the one text drawn in an outline face
// (Comic Neue), which Wine smooths and the stand-in does not. Its box is masked: centred on the
// tuner's centre and as large as the label's text extent on either side. For a state that differs
// it writes RESULTS/dialogs/STATE-stand-in.png, -wine.png and -diff.png (differing pixels red, the
// masked box blue, the rest faded).
// Exits 1 when anything differs or cannot be compared, 2 on bad arguments or unreadable input.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_states.h"

namespace {

using dialogstates::Window;

struct Rect
{
	int left = 0, top = 0, width = 0, height = 0;
	bool operator==(const Rect& o) const
	{
		return left == o.left && top == o.top && width == o.width && height == o.height;
	}
	bool operator!=(const Rect& o) const { return !(*this == o); }
	bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

std::string Str(const Rect& r)
{
	return std::to_string(r.width) + " x " + std::to_string(r.height) + " at " + std::to_string(r.left) + ", " +
	       std::to_string(r.top);
}

struct Image
{
	int width = 0, height = 0;
	std::vector<unsigned char> rgb;
	unsigned char* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
	const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

std::optional<Image> LoadPng(const std::string& path)
{
	png_image png{};
	png.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&png, path.c_str()))
		return std::nullopt;
	png.format = PNG_FORMAT_RGB;
	Image img;
	img.width = static_cast<int>(png.width);
	img.height = static_cast<int>(png.height);
	img.rgb.resize(PNG_IMAGE_SIZE(png));
	if (!png_image_finish_read(&png, nullptr, img.rgb.data(), 0, nullptr))
	{
		png_image_free(&png);
		return std::nullopt;
	}
	return img;
}

bool SavePng(const std::string& path, const Image& img)
{
	png_image png{};
	png.version = PNG_IMAGE_VERSION;
	png.width = static_cast<png_uint_32>(img.width);
	png.height = static_cast<png_uint_32>(img.height);
	png.format = PNG_FORMAT_RGB;
	return png_image_write_to_file(&png, path.c_str(), 0, img.rgb.data(), 0, nullptr) != 0;
}

Image Crop(const Image& from, const Rect& r)
{
	Image out;
	out.width = r.width, out.height = r.height;
	out.rgb.resize(static_cast<size_t>(r.width) * r.height * 3);
	for (int y = 0; y < r.height; ++y)
		std::copy_n(from.At(r.left, r.top + y), static_cast<size_t>(r.width) * 3, out.At(0, y));
	return out;
}

bool Inside(const Image& img, const Rect& r)
{
	return r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 && r.left + r.width <= img.width &&
	       r.top + r.height <= img.height;
}

// A dialog's frame: its client area's size, its window's size and the client area's top-left in it.
struct Frame
{
	int clientW = 0, clientH = 0;
	int windowW = 0, windowH = 0;
	int originX = 0, originY = 0;
};

// What kolvane-dialog-layout printed, and kolvane-drive-dialogs' "client" and "dial" lines.
struct Layout
{
	int unitX = 0, unitY = 0;
	std::map<std::string, std::string> fonts; // what -> its metrics, as printed
	std::map<Window, Frame> frames;
	Rect client; // the driver's: the dialog's client area on the screen
	std::map<int, Rect> dials;
	std::map<std::pair<std::string, int>, std::pair<int, int>> labels; // (state, id) -> extent
};

bool WindowOf(const std::string& word, Window& w)
{
	if (word == "main")
		return w = Window::Main, true;
	if (word == "about")
		return w = Window::About, true;
	return false;
}

std::optional<Layout> LoadLayout(const std::string& path, std::string& error)
{
	std::ifstream in(path);
	if (!in)
		return error = "cannot read " + path, std::nullopt;
	Layout l;
	int lineNo = 0;
	for (std::string line; std::getline(in, line);)
	{
		++lineNo;
		if (!line.empty() && line.back() == '\r') // Wine's side writes Windows line breaks
			line.pop_back();
		std::istringstream w(line);
		std::string what, which;
		Window window = Window::Main;
		if (!(w >> what))
			continue;
		bool ok = true;
		if (what == "base-units")
			ok = bool(w >> l.unitX >> l.unitY);
		else if (what == "font")
		{
			std::string rest;
			ok = bool(w >> which) && bool(std::getline(w, rest));
			l.fonts[which] = rest;
		}
		else if (what == "client")
		{
			// The layout names the window and gives a size, the driver a screen rectangle.
			if ((ok = bool(w >> which)) && WindowOf(which, window))
			{
				Frame& f = l.frames[window];
				ok = bool(w >> f.clientW >> f.clientH);
			}
			else if (ok)
			{
				std::istringstream again(line.substr(line.find("client") + 6));
				ok = bool(again >> l.client.left >> l.client.top >> l.client.width >> l.client.height);
			}
		}
		else if (what == "window")
		{
			ok = bool(w >> which) && WindowOf(which, window);
			if (ok)
			{
				Frame& f = l.frames[window];
				ok = bool(w >> f.windowW >> f.windowH >> f.originX >> f.originY);
			}
		}
		else if (what == "dial")
		{
			int id;
			Rect r;
			if ((ok = bool(w >> id >> r.left >> r.top >> r.width >> r.height)))
				l.dials[id] = r;
		}
		else if (what == "label")
		{
			std::string state;
			int id, cx, cy;
			if ((ok = bool(w >> state >> id >> cx >> cy)))
				l.labels[{state, id}] = {cx, cy};
		}
		else
			ok = false;
		if (!ok)
			return error = path + ":" + std::to_string(lineNo) + ": cannot read '" + line + "'", std::nullopt;
	}
	return l;
}

// The differences that make a pixel comparison meaningless, one line each; none when alike.
std::vector<std::string> LayoutDifferences(const Layout& a, const Layout& b, const char* aName, const char* bName)
{
	std::vector<std::string> out;
	auto note = [&](const std::string& what, const std::string& va, const std::string& vb) {
		if (va != vb)
			out.push_back(what + ": " + aName + " " + va + ", " + bName + " " + vb);
	};
	note("dialog base units", std::to_string(a.unitX) + " x " + std::to_string(a.unitY),
	     std::to_string(b.unitX) + " x " + std::to_string(b.unitY));
	for (const char* font : {"dialog", "label"})
	{
		auto fa = a.fonts.find(font), fb = b.fonts.find(font);
		note(std::string(font) + " font (height, ascent, average and maximum width, weight, pitch and family)",
		     fa == a.fonts.end() ? "missing" : fa->second, fb == b.fonts.end() ? "missing" : fb->second);
	}
	for (Window w : {Window::Main, Window::About})
	{
		auto fa = a.frames.find(w), fb = b.frames.find(w);
		if (fa == a.frames.end() || fb == b.frames.end())
		{
			out.push_back(std::string(dialogstates::WindowName(w)) + ": missing from a layout");
			continue;
		}
		note(std::string(dialogstates::WindowName(w)) + "'s client area",
		     std::to_string(fa->second.clientW) + " x " + std::to_string(fa->second.clientH),
		     std::to_string(fb->second.clientW) + " x " + std::to_string(fb->second.clientH));
	}
	for (int id : {IDC_ANGLE_DIAL, IDC_TUNER_DIAL})
	{
		auto ra = a.dials.find(id), rb = b.dials.find(id);
		if (ra == a.dials.end() || rb == b.dials.end())
			out.push_back("dial " + std::to_string(id) + ": missing from a layout");
		else
			note("dial " + std::to_string(id), Str(ra->second), Str(rb->second));
	}
	return out;
}

// The label's own box in a dial of the given size: the text's top-left corner is the dial centre
// less half the extent, each half truncated.
Rect LabelBox(const Rect& dial, std::pair<int, int> extent)
{
	const int side = std::min(dial.width, dial.height), cx = side / 2, cy = side / 2;
	return {dial.left + cx - extent.first / 2, dial.top + cy - extent.second / 2, extent.first, extent.second};
}

struct Counts
{
	long pixels = 0, masked = 0, differ = 0;
};

// Compares one client area; writes the pictures when it differs.
Counts CompareClient(const Image& a, const Image& b, const std::vector<Rect>& masks, const std::string& stem)
{
	Counts c;
	Image diff = a;
	for (int y = 0; y < a.height; ++y)
		for (int x = 0; x < a.width; ++x)
		{
			++c.pixels;
			const unsigned char *pa = a.At(x, y), *pb = b.At(x, y);
			unsigned char* pd = diff.At(x, y);
			if (std::any_of(masks.begin(), masks.end(), [&](const Rect& m) { return m.Contains(x, y); }))
			{
				++c.masked;
				pd[0] = pd[0] / 4 + 150, pd[1] = pd[1] / 4 + 170, pd[2] = 255;
			}
			else if (!std::equal(pa, pa + 3, pb))
			{
				++c.differ;
				pd[0] = 255, pd[1] = 0, pd[2] = 0;
			}
			else
				for (int k = 0; k < 3; ++k)
					pd[k] = static_cast<unsigned char>(pd[k] / 3 + 170);
		}
	if (c.differ)
	{
		std::error_code ignored;
		std::filesystem::create_directories(std::filesystem::path(stem).parent_path(), ignored);
		SavePng(stem + "-stand-in.png", a);
		SavePng(stem + "-wine.png", b);
		SavePng(stem + "-diff.png", diff);
	}
	return c;
}

struct Totals
{
	long compared = 0, differing = 0;
};

// The boxes left out of a state's comparison, in client coordinates: in the main dialog the
// tuner's label as either side measures it. It is the one text in an outline face (Comic Neue):
// Wine draws its edges smoothed, in shades between text and face, the stand-in in whole pixels as
// the classic platform does without font smoothing, so those pixels cannot agree. The about box
// has no such text.
std::optional<std::vector<Rect>> MasksOf(const dialogstates::State& s, const Layout& standIn, const Layout& wine)
{
	std::vector<Rect> masks;
	if (s.window != Window::Main)
		return masks;
	auto a = standIn.labels.find({s.name, IDC_TUNER_DIAL}), b = wine.labels.find({s.name, IDC_TUNER_DIAL});
	if (a == standIn.labels.end() || b == wine.labels.end())
		return std::nullopt;
	const Rect& tuner = standIn.dials.at(IDC_TUNER_DIAL);
	masks.push_back(LabelBox(tuner, a->second));
	masks.push_back(LabelBox(tuner, b->second));
	return masks;
}

// One state: the client area of its dialog on both sides. False when anything differs or is
// missing.
bool CompareState(const dialogstates::State& s, const Layout& standIn, const Layout& wine, const std::string& results,
                  Totals& totals)
{
	std::string error;
	const char* what = dialogstates::WindowName(s.window);
	const std::string standInShot = results + "/stand-in/dialogs/" + s.name + ".png";
	const std::string wineShot = results + "/wine/dialogs/" + s.name + ".png";
	auto live = LoadLayout(results + "/wine/dialogs/" + s.name + ".txt", error);
	auto a = LoadPng(standInShot), b = LoadPng(wineShot);
	if (!live || !a || !b)
	{
		std::printf("compare-dialogs: %s: cannot read %s\n", s.name.c_str(),
		            !live ? error.c_str() : (!a ? standInShot : wineShot).c_str());
		return false;
	}
	const Frame& frame = standIn.frames.at(s.window);
	if (a->width != frame.windowW || a->height != frame.windowH)
	{
		std::printf("compare-dialogs: %s: the stand-in's picture is %d x %d, its %s %d x %d\n", s.name.c_str(),
		            a->width, a->height, what, frame.windowW, frame.windowH);
		return false;
	}
	const Frame& wineFrame = wine.frames.at(s.window);
	if (live->client.width != wineFrame.clientW || live->client.height != wineFrame.clientH)
	{
		std::printf("compare-dialogs: %s: Wine's running %s has a client area of %d x %d; its layout says %d x %d\n",
		            s.name.c_str(), what, live->client.width, live->client.height, wineFrame.clientW,
		            wineFrame.clientH);
		return false;
	}
	if (s.window == Window::Main)
		for (int id : {IDC_ANGLE_DIAL, IDC_TUNER_DIAL})
		{
			const Rect screen = live->dials.count(id) ? live->dials.at(id) : Rect{};
			const Rect relative = {screen.left - live->client.left, screen.top - live->client.top, screen.width,
			                       screen.height};
			if (relative != standIn.dials.at(id))
			{
				std::printf("compare-dialogs: %s: Wine's running dialog has dial %d %s; the layout says %s\n",
				            s.name.c_str(), id, Str(relative).c_str(), Str(standIn.dials.at(id)).c_str());
				return false;
			}
		}
	const Rect inA = {frame.originX, frame.originY, frame.clientW, frame.clientH};
	if (!Inside(*a, inA) || !Inside(*b, live->client))
	{
		std::printf("compare-dialogs: %s: the %s's client area is not inside the pictures\n", s.name.c_str(), what);
		return false;
	}
	auto masks = MasksOf(s, standIn, wine);
	if (!masks)
	{
		std::printf("compare-dialogs: %s: a layout has no label extent for the tuner\n", s.name.c_str());
		return false;
	}
	Counts c = CompareClient(Crop(*a, inA), Crop(*b, live->client), *masks, results + "/dialogs/" + s.name);
	std::printf("%-13s %-11s %3d x %-3d %6ld pixels, %4ld masked, %6ld compared, %ld differ\n", s.name.c_str(), what,
	            inA.width, inA.height, c.pixels, c.masked, c.pixels - c.masked, c.differ);
	totals.compared += c.pixels - c.masked;
	totals.differing += c.differ;
	if (c.differ)
		std::printf("              pictures: %s/dialogs/%s-{stand-in,wine,diff}.png\n", results.c_str(),
		            s.name.c_str());
	return c.differ == 0;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: kolvane-compare-dialogs STATES RESULTS\n");
		return 2;
	}
	const std::string results = argv[2];
	auto states = dialogstates::LoadOrSay(argv[1], "compare-dialogs");
	if (!states)
		return 2;
	std::string error;
	auto standIn = LoadLayout(results + "/stand-in/layout.txt", error);
	auto wine = standIn ? LoadLayout(results + "/wine/layout.txt", error) : std::nullopt;
	if (!wine)
	{
		std::fprintf(stderr, "compare-dialogs: %s\n", error.c_str());
		return 2;
	}
	std::vector<std::string> differ = LayoutDifferences(*standIn, *wine, "stand-in", "Wine");
	if (!differ.empty())
	{
		for (const std::string& d : differ)
			std::printf("compare-dialogs: %s\n", d.c_str());
		std::printf("compare-dialogs: the two sides lay out the dialogs differently; not comparing pixels\n");
		return 1;
	}

	Totals totals;
	bool same = true;
	for (const dialogstates::State& s : *states)
		same = CompareState(s, *standIn, *wine, results, totals) && same;
	std::printf("dialogs: %zu states, %ld pixels compared, %ld differ: %s\n", states->size(), totals.compared,
	            totals.differing, same ? "identical" : "they differ");
	return same ? 0 : 1;
}
