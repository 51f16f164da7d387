// kolvane-compare-dials STATES RESULTS: compares the demo's two dials, pixel for pixel, as the
// stand-in and the Windows build under Wine show them in each state of the states file.
// Reads from RESULTS (scripts/test-windows writes them):
//   stand-in/layout.txt, wine/layout.txt   kolvane-dial-layout on each side
//   stand-in/dials/STATE.png               the stand-in's main dialog, frame included
//   wine/dials/STATE.png, STATE.txt        Wine's screen, and where kolvane-drive-dials found
//                                          the dialog and its dials on it
// First refuses to compare when the two sides lay the dialog out differently (base units, client
// area, dial rectangles) or Wine's running dialog differs from its layout. Then compares each
// dial's rectangle exactly, except for its label's own box: centred on the dial centre and as
// large as the label's text extent (the union of the two sides' extents, as their fonts are
// rasterised differently). For a dial that differs it writes RESULTS/dials/STATE-ID-stand-in.png,
// -wine.png and -diff.png (differing pixels red, the label's box blue, the rest faded).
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

#include "dial_states.h"

namespace {

struct Rect
{
	int left = 0, top = 0, width = 0, height = 0;
	bool operator==(const Rect& o) const
	{
		return left == o.left && top == o.top && width == o.width && height == o.height;
	}
	bool operator!=(const Rect& o) const { return !(*this == o); }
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

// What kolvane-dial-layout printed, and kolvane-drive-dials' "client" and "dial" lines.
struct Layout
{
	int unitX = 0, unitY = 0;
	Rect client;       // the layout's size only; the driver's also the screen position
	int windowW = 0, windowH = 0;
	int originX = 0, originY = 0; // the client area's top-left in the window
	std::map<int, Rect> dials;
	std::map<std::pair<std::string, int>, std::pair<int, int>> labels; // (state, id) -> extent
};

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
		std::istringstream w(line);
		std::string what;
		if (!(w >> what))
			continue;
		bool ok = true;
		if (what == "base-units")
			ok = bool(w >> l.unitX >> l.unitY);
		else if (what == "client")
		{
			// The layout gives a size, the driver a screen rectangle.
			int a, b, c, d;
			if ((ok = bool(w >> a >> b)))
				l.client = (w >> c >> d) ? Rect{a, b, c, d} : Rect{0, 0, a, b};
		}
		else if (what == "window")
			ok = bool(w >> l.windowW >> l.windowH >> l.originX >> l.originY);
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
	note("client area", std::to_string(a.client.width) + " x " + std::to_string(a.client.height),
		std::to_string(b.client.width) + " x " + std::to_string(b.client.height));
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

struct Side
{
	const char* name;
	Layout layout;
};

// The label's own box in a dial of the given size: the text's top-left corner is the dial centre
// less half the extent, each half truncated.
Rect LabelBox(int width, int height, std::pair<int, int> extent)
{
	const int side = std::min(width, height), cx = side / 2, cy = side / 2;
	return {cx - extent.first / 2, cy - extent.second / 2, extent.first, extent.second};
}

bool InBox(const Rect& r, int x, int y)
{
	return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

struct Counts
{
	long pixels = 0, masked = 0, differ = 0;
};

// Compares one dial; writes the pictures when it differs.
Counts CompareDial(const Image& a, const Image& b, const Rect& maskA, const Rect& maskB, const std::string& stem)
{
	Counts c;
	Image diff = a;
	for (int y = 0; y < a.height; ++y)
		for (int x = 0; x < a.width; ++x)
		{
			++c.pixels;
			const unsigned char *pa = a.At(x, y), *pb = b.At(x, y);
			unsigned char* pd = diff.At(x, y);
			if (InBox(maskA, x, y) || InBox(maskB, x, y))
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

const char* DialName(int id)
{
	return id == IDC_ANGLE_DIAL ? "angle dial" : "tuner";
}

struct Totals
{
	long compared = 0, differing = 0;
};

// One state: both dials of the two sides' pictures. False when anything differs or is missing.
bool CompareState(const dialstates::State& s, const Layout& standIn, const Layout& wine, const std::string& results,
	Totals& totals)
{
	std::string error;
	const std::string standInShot = results + "/stand-in/dials/" + s.name + ".png";
	const std::string wineShot = results + "/wine/dials/" + s.name + ".png";
	auto live = LoadLayout(results + "/wine/dials/" + s.name + ".txt", error);
	auto a = LoadPng(standInShot), b = LoadPng(wineShot);
	if (!live || !a || !b)
	{
		std::printf("compare-dials: %s: cannot read %s\n", s.name.c_str(),
			!live ? error.c_str() : (!a ? standInShot : wineShot).c_str());
		return false;
	}
	if (a->width != standIn.windowW || a->height != standIn.windowH)
	{
		std::printf("compare-dials: %s: the stand-in's picture is %d x %d, its dialog %d x %d\n", s.name.c_str(),
			a->width, a->height, standIn.windowW, standIn.windowH);
		return false;
	}
	bool same = true;
	for (const dialstates::DialShows& d : s.dials)
	{
		const Rect& r = standIn.dials.at(d.id);
		const Rect screen = live->dials.count(d.id) ? live->dials.at(d.id) : Rect{};
		Rect relative = {screen.left - live->client.left, screen.top - live->client.top, screen.width, screen.height};
		if (live->client.width != wine.client.width || live->client.height != wine.client.height || relative != r)
		{
			std::printf("compare-dials: %s: Wine's running dialog has the %s %s in a client area of %d x %d; "
						"its layout says %s in %d x %d\n",
				s.name.c_str(), DialName(d.id), Str(relative).c_str(), live->client.width, live->client.height,
				Str(r).c_str(), wine.client.width, wine.client.height);
			same = false;
			continue;
		}
		const Rect inA = {standIn.originX + r.left, standIn.originY + r.top, r.width, r.height};
		if (!Inside(*a, inA) || !Inside(*b, screen))
		{
			std::printf("compare-dials: %s: the %s is not inside the pictures\n", s.name.c_str(), DialName(d.id));
			same = false;
			continue;
		}
		auto extentA = standIn.labels.find({s.name, d.id}), extentB = wine.labels.find({s.name, d.id});
		if (extentA == standIn.labels.end() || extentB == wine.labels.end())
		{
			std::printf("compare-dials: %s: a layout has no label extent for the %s\n", s.name.c_str(), DialName(d.id));
			same = false;
			continue;
		}
		const Rect maskA = LabelBox(r.width, r.height, extentA->second);
		const Rect maskB = LabelBox(r.width, r.height, extentB->second);
		Counts c = CompareDial(Crop(*a, inA), Crop(*b, screen), maskA, maskB,
			results + "/dials/" + s.name + "-" + std::to_string(d.id));
		std::printf("%-9s %-10s %3d x %-3d %6ld pixels, %5ld under the label, %6ld compared, %ld differ\n",
			s.name.c_str(), DialName(d.id), r.width, r.height, c.pixels, c.masked, c.pixels - c.masked, c.differ);
		totals.compared += c.pixels - c.masked;
		totals.differing += c.differ;
		if (c.differ)
		{
			std::printf("          pictures: %s/dials/%s-%d-{stand-in,wine,diff}.png\n", results.c_str(),
				s.name.c_str(), d.id);
			same = false;
		}
	}
	return same;
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: kolvane-compare-dials STATES RESULTS\n");
		return 2;
	}
	const std::string results = argv[2];
	auto states = dialstates::LoadOrSay(argv[1], "compare-dials");
	if (!states)
		return 2;
	std::string error;
	auto standIn = LoadLayout(results + "/stand-in/layout.txt", error);
	auto wine = standIn ? LoadLayout(results + "/wine/layout.txt", error) : std::nullopt;
	if (!wine)
	{
		std::fprintf(stderr, "compare-dials: %s\n", error.c_str());
		return 2;
	}
	std::vector<std::string> differ = LayoutDifferences(*standIn, *wine, "stand-in", "Wine");
	if (!differ.empty())
	{
		for (const std::string& d : differ)
			std::printf("compare-dials: %s\n", d.c_str());
		std::printf("compare-dials: the two sides lay out the main dialog differently; not comparing pixels\n");
		return 1;
	}

	Totals totals;
	bool same = true;
	for (const dialstates::State& s : *states)
		same = CompareState(s, *standIn, *wine, results, totals) && same;
	std::printf("dials: %zu states, %ld pixels compared, %ld differ: %s\n", states->size(), totals.compared,
		totals.differing, same ? "identical" : "they differ");
	return same ? 0 : 1;
}
