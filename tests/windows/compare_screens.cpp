// kolvane-compare-screens STAND_IN.png WINE.png
// Compares two screenshots of the demo's main dialog by what must agree although fonts, frames and
// system colours differ: the direction of the angle dial's blue thumb from the centre of its yellow
// face, that face's colour, and the tuner's face in the dialog's own button-face colour.
// Prints what it found in each and exits 1 when they disagree, 2 when a picture cannot be read.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Rgb
{
	int r, g, b;
};

struct Image
{
	int w = 0, h = 0;
	std::vector<unsigned char> px; // RGB rows
	Rgb At(int x, int y) const
	{
		const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 3];
		return {p[0], p[1], p[2]};
	}
};

std::optional<Image> Load(const char* path)
{
	png_image png{};
	png.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&png, path))
		return std::nullopt;
	png.format = PNG_FORMAT_RGB;
	Image img;
	img.w = static_cast<int>(png.width);
	img.h = static_cast<int>(png.height);
	img.px.resize(PNG_IMAGE_SIZE(png));
	if (!png_image_finish_read(&png, nullptr, img.px.data(), 0, nullptr))
	{
		png_image_free(&png);
		return std::nullopt;
	}
	return img;
}

bool Near(Rgb a, Rgb b, int tolerance = 8)
{
	return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool IsYellow(Rgb c) { return c.r >= 230 && c.g >= 230 && c.b <= 40; }
bool IsBlue(Rgb c) { return c.b >= 200 && c.r <= 60 && c.g <= 60; }

struct Box
{
	int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
	int count = 0;
	void Add(int x, int y)
	{
		left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
		++count;
	}
	double Cx() const { return (left + right) / 2.0; }
	double Cy() const { return (top + bottom) / 2.0; }
};

// The face is the largest patch of yellow (the caption's icon has some too).
Box LargestYellowPatch(const Image& img)
{
	std::vector<char> seen(static_cast<size_t>(img.w) * img.h, 0);
	Box best;
	std::vector<std::pair<int, int>> stack;
	for (int y0 = 0; y0 < img.h; ++y0)
		for (int x0 = 0; x0 < img.w; ++x0)
		{
			if (seen[(size_t)y0 * img.w + x0] || !IsYellow(img.At(x0, y0)))
				continue;
			Box patch;
			stack.assign(1, {x0, y0});
			seen[(size_t)y0 * img.w + x0] = 1;
			while (!stack.empty())
			{
				auto [x, y] = stack.back();
				stack.pop_back();
				patch.Add(x, y);
				const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
				for (const auto& p : next)
				{
					if (p[0] < 0 || p[1] < 0 || p[0] >= img.w || p[1] >= img.h)
						continue;
					char& mark = seen[(size_t)p[1] * img.w + p[0]];
					if (!mark && IsYellow(img.At(p[0], p[1])))
						mark = 1, stack.push_back({p[0], p[1]});
				}
			}
			if (patch.count > best.count)
				best = patch;
		}
	return best;
}

// The median colour of a small block, so a stray text pixel does not decide it.
Rgb Sample(const Image& img, int cx, int cy)
{
	std::vector<int> r, g, b;
	for (int y = cy - 2; y <= cy + 2; ++y)
		for (int x = cx - 2; x <= cx + 2; ++x)
			if (x >= 0 && y >= 0 && x < img.w && y < img.h)
			{
				Rgb c = img.At(x, y);
				r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
			}
	if (r.empty())
		return {-1, -1, -1};
	auto mid = [](std::vector<int>& v) {
		std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
		return v[v.size() / 2];
	};
	return {mid(r), mid(g), mid(b)};
}

struct Findings
{
	bool ok = false;
	std::string why;
	Rgb buttonFace{}, angleFace{}, tunerFace{};
	double thumbAngle = 0; // degrees clockwise from straight up
	double thumbDistance = 0; // in face radii
};

Findings Analyse(const Image& img)
{
	Findings f;
	// The dialog's background is the most common colour: the button face.
	std::map<long, int> counts;
	for (int y = 0; y < img.h; ++y)
		for (int x = 0; x < img.w; ++x)
		{
			Rgb c = img.At(x, y);
			++counts[(long)c.r << 16 | c.g << 8 | c.b];
		}
	auto mode = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
	f.buttonFace = {(int)(mode->first >> 16 & 255), (int)(mode->first >> 8 & 255), (int)(mode->first & 255)};

	Box face = LargestYellowPatch(img);
	if (face.count < 50)
		return f.why = "no yellow face", f;
	const double radius = (face.right - face.left + 1) / 2.0;
	const double cx = face.Cx(), cy = face.Cy();
	// Below the centre label, half way to the rim.
	f.angleFace = Sample(img, (int)cx, (int)(cy + radius / 2));

	// The thumb: blue near the face. Everything blue well to its right is the tuner's label.
	double sx = 0, sy = 0;
	int n = 0;
	Box label;
	for (int y = 0; y < img.h; ++y)
		for (int x = 0; x < img.w; ++x)
		{
			if (!IsBlue(img.At(x, y)))
				continue;
			if (std::hypot(x - cx, y - cy) <= 2 * radius)
				sx += x, sy += y, ++n;
			else if (x > face.right + radius)
				label.Add(x, y);
		}
	if (n < 5)
		return f.why = "no blue thumb by the face", f;
	const double dx = sx / n - cx, dy = sy / n - cy;
	f.thumbAngle = std::fmod(std::atan2(dx, -dy) * 180 / M_PI + 360, 360);
	f.thumbDistance = std::hypot(dx, dy) / radius;

	if (label.count < 5)
		return f.why = "no blue tuner label", f;
	// Below the tuner's label, inside its face.
	f.tunerFace = Sample(img, (int)label.Cx(), label.bottom + 6);
	f.ok = true;
	return f;
}

void Print(const char* name, const Findings& f)
{
	std::printf("%-9s thumb %.1f deg at %.2f of the face radius; faces: angle %d,%d,%d tuner %d,%d,%d; button face %d,%d,%d\n",
		name, f.thumbAngle, f.thumbDistance, f.angleFace.r, f.angleFace.g, f.angleFace.b, f.tunerFace.r,
		f.tunerFace.g, f.tunerFace.b, f.buttonFace.r, f.buttonFace.g, f.buttonFace.b);
}

} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: %s STAND_IN.png WINE.png\n", argv[0]);
		return 2;
	}
	const char* names[2] = {"stand-in", "Wine"};
	Findings found[2];
	for (int i = 0; i < 2; ++i)
	{
		std::optional<Image> img = Load(argv[i + 1]);
		if (!img)
		{
			std::fprintf(stderr, "cannot read %s\n", argv[i + 1]);
			return 2;
		}
		found[i] = Analyse(*img);
		if (!found[i].ok)
		{
			std::printf("%s: %s\n", names[i], found[i].why.c_str());
			return 1;
		}
		Print(names[i], found[i]);
	}
	bool same = true;
	auto check = [&](bool ok, const char* what) {
		if (!ok)
			std::printf("differs: %s\n", what), same = false;
	};
	double turn = std::fabs(found[0].thumbAngle - found[1].thumbAngle);
	check(std::min(turn, 360 - turn) <= 4, "direction of the angle dial's thumb");
	check(std::fabs(found[0].thumbDistance - found[1].thumbDistance) <= 0.15, "distance of the thumb from the centre");
	for (const Findings& f : found)
	{
		check(Near(f.angleFace, {255, 255, 0}), "angle dial's face is not yellow");
		check(Near(f.tunerFace, f.buttonFace), "tuner's face is not the button face");
	}
	std::printf("screenshots %s\n", same ? "agree" : "disagree");
	return same ? 0 : 1;
}
