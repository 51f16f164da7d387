/*
 * Takes a dial's picture off the screen and checks it pixel by pixel against a stored PNG, with
 * its own small PNG writer and reader instead of an image library. Shot fills a Picture, and
 * MatchesGolden either records it through WritePng or loads the golden one through ReadPng and
 * compares the two. Both directions share the checksum and byte-order helpers and handle only
 * unfiltered RGB rows in stored deflate blocks, so the reader accepts what the writer makes.
 * ClassicColours swaps the system colours around such a test; it has to exist before the dial is
 * made, because a dial reads some of them at construction.
 */
#include "dial_picture.h"

#ifndef _WIN32
#include "w32/host_backend.h"
#include "w32/surface.h"
#endif

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <sstream>

namespace {

// The entries a dial paints with (the label colour and both brushes are read when it is made).
const int kEntries[] = {COLOR_BTNFACE,    COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT,
                        COLOR_3DDKSHADOW, COLOR_3DLIGHT,   COLOR_WINDOWTEXT};
// Entry i is the colour for kEntries[i]. SetSysColors and InForce walk both arrays with kCount, so
// they must keep the same order and length.
const COLORREF kClassic[] = {RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 255, 255),
                             RGB(0, 0, 0),       RGB(223, 223, 223), RGB(0, 0, 0)};
const int kCount = sizeof kEntries / sizeof kEntries[0];

// Passing an earlier result as crc continues that checksum, since the opening complement undoes
// the closing one. The masks keep the value to 32 bits where unsigned long is wider.
unsigned long Crc32(const unsigned char* p, size_t n, unsigned long crc = 0)
{
	crc = ~crc & 0xFFFFFFFFul;
	for (size_t i = 0; i < n; ++i)
	{
		crc ^= p[i];
		for (int k = 0; k < 8; ++k)
			crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1)));
	}
	return ~crc & 0xFFFFFFFFul;
}

// Both sums stay below 65521, so each fits its 16-bit half of the result. Empty data gives 1.
unsigned long Adler32(const std::vector<unsigned char>& data)
{
	unsigned long a = 1, b = 0;
	for (unsigned char c : data)
	{
		a = (a + c) % 65521;
		b = (b + a) % 65521;
	}
	return (b << 16) | a;
}

void Put32(std::vector<unsigned char>& out, unsigned long v)
{
	for (int shift = 24; shift >= 0; shift -= 8)
		out.push_back((unsigned char)(v >> shift));
}

unsigned long Get32(const unsigned char* p)
{
	return ((unsigned long)p[0] << 24) | ((unsigned long)p[1] << 16) | ((unsigned long)p[2] << 8) | p[3];
}

// The length counts the data alone, while the CRC covers the four type bytes and the data, hence
// the start taken after the length is written.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
	Put32(out, (unsigned long)data.size());
	size_t start = out.size();
	out.insert(out.end(), type, type + 4);
	out.insert(out.end(), data.begin(), data.end());
	Put32(out, Crc32(&out[start], out.size() - start));
}

const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

} // namespace

Picture Shot(DialWindow& w)
{
	RECT rc;
	::GetClientRect(w.trackbar, &rc);
	Picture p;
	p.width = rc.right;
	p.height = rc.bottom;
	// Pixels that cannot be read stay CLR_INVALID, which no RGB value from a golden file equals,
	// so a failed capture shows up as a difference.
	p.pixels.assign((size_t)p.width * p.height, CLR_INVALID);
#ifdef _WIN32
	HDC hScreen = ::GetDC(w.parent);
	HDC hMem = ::CreateCompatibleDC(hScreen);
	BITMAPINFO bi = {};
	bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
	bi.bmiHeader.biWidth = p.width;
	bi.bmiHeader.biHeight = -p.height; // top row first
	bi.bmiHeader.biPlanes = 1;
	bi.bmiHeader.biBitCount = 32;
	bi.bmiHeader.biCompression = BI_RGB;
	void* pBits = NULL;
	HBITMAP hBmp = ::CreateDIBSection(hMem, &bi, DIB_RGB_COLORS, &pBits, NULL, 0);
	HGDIOBJ hOld = ::SelectObject(hMem, hBmp);
	::BitBlt(hMem, 0, 0, p.width, p.height, hScreen, DialWindow::kLeft, DialWindow::kTop, SRCCOPY);
	::GdiFlush();
	// A 32-bit DIB pixel holds red in bits 16 to 23, but a COLORREF holds it in the low byte:
	// 0x00FF8000 has to become RGB(255, 128, 0).
	const DWORD* pRow = (const DWORD*)pBits;
	for (size_t i = 0; pRow != NULL && i < p.pixels.size(); ++i)
		p.pixels[i] = RGB((pRow[i] >> 16) & 0xFF, (pRow[i] >> 8) & 0xFF, pRow[i] & 0xFF);
	::SelectObject(hMem, hOld);
	::DeleteObject(hBmp);
	::DeleteDC(hMem);
	::ReleaseDC(w.parent, hScreen);
#else
	const w32::SurfaceView* surface = w32::TopLevelSurface(w.parent);
	for (int y = 0; surface != nullptr && y < p.height; ++y)
		for (int x = 0; x < p.width; ++x)
			p.At(x, y) = w32::ColorFromPixel(surface->Row(DialWindow::kTop + y)[DialWindow::kLeft + x]);
#endif
	return p;
}

bool WritePng(const std::string& path, const Picture& picture)
{
	std::vector<unsigned char> raw;
	for (int y = 0; y < picture.height; ++y)
	{
		raw.push_back(0); // no filter
		for (int x = 0; x < picture.width; ++x)
		{
			COLORREF cr = picture.At(x, y);
			raw.push_back(GetRValue(cr));
			raw.push_back(GetGValue(cr));
			raw.push_back(GetBValue(cr));
		}
	}
	// The two-byte zlib header: deflate with a 32K window. Read as one big-endian number, 0x7801
	// is 30721, a multiple of 31 as the format demands.
	std::vector<unsigned char> z = {0x78, 0x01};
	// A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465, with the
	// final flag on the second. The at == 0 test lets an empty picture still get one empty final
	// block.
	for (size_t at = 0; at < raw.size() || at == 0; at += 65535)
	{
		size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
		z.push_back(at + n >= raw.size() ? 1 : 0);
		z.push_back((unsigned char)n);
		z.push_back((unsigned char)(n >> 8));
		z.push_back((unsigned char)~n);
		z.push_back((unsigned char)(~n >> 8));
		z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
		if (raw.empty())
			break;
	}
	Put32(z, Adler32(raw));

	std::vector<unsigned char> header;
	Put32(header, picture.width);
	Put32(header, picture.height);
	header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace

	std::vector<unsigned char> out(kSignature, kSignature + 8);
	PutChunk(out, "IHDR", header);
	PutChunk(out, "IDAT", z);
	PutChunk(out, "IEND", {});
	FILE* f = fopen(path.c_str(), "wb");
	if (f == NULL)
		return false;
	bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
	// fclose comes first so that the file is closed even after a short write, and a failure while
	// flushing counts too.
	return fclose(f) == 0 && ok;
}

// The error text is set before parsing, so every later return can leave it as it is; only success
// clears it. A bad filter byte is found after the picture has been resized, so its contents mean
// nothing when this returns false.
bool ReadPng(const std::string& path, Picture& picture, std::string& error)
{
	FILE* f = fopen(path.c_str(), "rb");
	if (f == NULL)
	{
		error = path + ": cannot be opened";
		return false;
	}
	std::vector<unsigned char> in;
	unsigned char buf[4096];
	for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
		in.insert(in.end(), buf, buf + n);
	fclose(f);

	error = path + ": not an 8-bit RGB PNG with stored blocks";
	if (in.size() < 8 || !std::equal(kSignature, kSignature + 8, in.begin()))
		return false;
	std::vector<unsigned char> z;
	unsigned long width = 0, height = 0;
	// Twelve bytes are the length, type and CRC around a chunk's data. The loop condition keeps
	// the subtraction below from wrapping, and an IHDR of 13 bytes moves at from 8 to 33.
	for (size_t at = 8; at + 12 <= in.size();)
	{
		unsigned long n = Get32(&in[at]);
		if (n > in.size() - at - 12)
			return false;
		std::string type(in.begin() + at + 4, in.begin() + at + 8);
		const unsigned char* data = &in[at + 8];
		if (Crc32(&in[at + 4], n + 4) != Get32(data + n))
			return false;
		if (type == "IHDR")
		{
			if (n != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0)
				return false;
			width = Get32(data);
			height = Get32(data + 4);
		}
		else if (type == "IDAT")
			z.insert(z.end(), data, data + n);
		at += 12 + n;
	}
	if (width == 0 || height == 0 || width > 4096 || height > 4096 || z.size() < 6 || (z[0] & 0x0F) != 8)
		return false;

	std::vector<unsigned char> raw;
	size_t at = 2;
	// Stored blocks end on a byte boundary, so each header is exactly five bytes: flags, length
	// and complemented length. Each pass advances by at least five, so even empty blocks cannot
	// loop forever.
	for (bool last = false; !last;)
	{
		if (at + 5 > z.size() || (z[at] & 0x06) != 0)
			return false;
		last = (z[at] & 1) != 0;
		size_t n = z[at + 1] | (z[at + 2] << 8);
		if ((n ^ 0xFFFF) != (size_t)(z[at + 3] | (z[at + 4] << 8)) || at + 5 + n > z.size())
			return false;
		raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
		at += 5 + n;
	}
	size_t stride = 1 + 3 * (size_t)width;
	if (raw.size() != stride * height)
		return false;
	picture.width = (int)width;
	picture.height = (int)height;
	picture.pixels.resize((size_t)width * height);
	for (size_t y = 0; y < height; ++y)
	{
		const unsigned char* row = &raw[y * stride];
		if (row[0] != 0)
			return false;
		for (size_t x = 0; x < width; ++x)
			picture.At((int)x, (int)y) = RGB(row[1 + 3 * x], row[2 + 3 * x], row[3 + 3 * x]);
	}
	error.clear();
	return true;
}

::testing::AssertionResult MatchesGolden(const Picture& shot, const char* name)
{
	std::string path = std::string(KOLVANE_DIAL_GOLDEN_DIR) + "/" + name + ".png";
	// The variable's presence is enough, whatever its value.
	if (getenv("KOLVANE_RECORD_GOLDEN") != NULL)
	{
		if (!WritePng(path, shot))
			return ::testing::AssertionFailure() << path << ": cannot be written";
		return ::testing::AssertionFailure() << "recorded " << path << "; look at it before keeping it";
	}
	Picture golden;
	std::string error;
	if (!ReadPng(path, golden, error))
		return ::testing::AssertionFailure() << error;
	if (golden.width != shot.width || golden.height != shot.height)
		return ::testing::AssertionFailure() << name << ": the shot is " << shot.width << " x " << shot.height
		                                     << ", the golden picture " << golden.width << " x " << golden.height;

	// Starting from the golden picture leaves the matching pixels visible around the magenta ones.
	Picture diff = golden;
	int bad = 0;
	std::ostringstream first;
	for (int y = 0; y < shot.height; ++y)
		for (int x = 0; x < shot.width; ++x)
		{
			if (shot.At(x, y) == golden.At(x, y))
				continue;
			diff.At(x, y) = RGB(255, 0, 255);
			// All differences are counted, but only the first eight are spelled out.
			if (bad++ < 8)
				first << " (" << x << ", " << y << "): " << std::hex << shot.At(x, y) << " for " << golden.At(x, y)
					  << std::dec << ";";
		}
	if (bad == 0)
		return ::testing::AssertionSuccess();
	WritePng(std::string(name) + ".actual.png", shot);
	WritePng(std::string(name) + ".diff.png", diff);
	return ::testing::AssertionFailure() << name << ": " << bad
	                                     << " pixels differ (COLORREF shown for golden):" << first.str() << " see "
	                                     << name << ".actual.png and " << name << ".diff.png";
}

ClassicColours::ClassicColours()
{
#ifdef _WIN32
	// Saved in the order of kEntries, because the destructor hands the list back by index.
	for (int i = 0; i < kCount; ++i)
		m_previous.push_back(::GetSysColor(kEntries[i]));
	::SetSysColors(kCount, kEntries, kClassic);
#endif
}

ClassicColours::~ClassicColours()
{
#ifdef _WIN32
	::SetSysColors(kCount, kEntries, m_previous.data());
#endif
}

bool ClassicColours::InForce()
{
	for (int i = 0; i < kCount; ++i)
		if (::GetSysColor(kEntries[i]) != kClassic[i])
			return false;
	return true;
}
