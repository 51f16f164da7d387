// Dialog templates built in memory, in the layout resource files use (DLGTEMPLATE and
// DLGTEMPLATEEX), for CreateDialogIndirectParam and DialogBoxIndirectParam.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace probe {

class DialogTemplate
{
public:
	// The extended form keeps 32-bit control ids and carries weight and italic with the font.
	DialogTemplate(bool extended, DWORD style, DWORD exStyle, short x, short y, short cx, short cy,
	               const char* title = "", const char* face = nullptr, WORD pointSize = 8)
		: ex_(extended)
	{
		if (face != nullptr)
			style |= DS_SETFONT;
		if (ex_)
		{
			Word(1);
			Word(0xFFFF);
			Dword(0); // help id
			Dword(exStyle);
			Dword(style);
		}
		else
		{
			Dword(style);
			Dword(exStyle);
		}
		countAt_ = bytes_.size();
		Word(0);
		Word((WORD)x), Word((WORD)y), Word((WORD)cx), Word((WORD)cy);
		Word(0); // no menu
		Word(0); // the dialog class
		Text(title);
		if (face != nullptr)
		{
			Word(pointSize);
			if (ex_)
			{
				Word(FW_NORMAL);
				bytes_.push_back(0); // italic
				bytes_.push_back(1); // DEFAULT_CHARSET
			}
			Text(face);
		}
	}

	// A control of a predefined class (0x0080 button, 0x0082 static) or of a named class.
	DialogTemplate& Item(const char* cls, WORD atom, DWORD style, short x, short y, short cx, short cy, DWORD id,
	                     const char* text = "", DWORD exStyle = 0)
	{
		while (bytes_.size() % 4)
			bytes_.push_back(0);
		if (ex_)
		{
			Dword(0);
			Dword(exStyle);
			Dword(style | WS_CHILD | WS_VISIBLE);
		}
		else
		{
			Dword(style | WS_CHILD | WS_VISIBLE);
			Dword(exStyle);
		}
		Word((WORD)x), Word((WORD)y), Word((WORD)cx), Word((WORD)cy);
		if (ex_)
			Dword(id);
		else
			Word((WORD)id);
		if (cls != nullptr)
			Text(cls);
		else
			Word(0xFFFF), Word(atom);
		Text(text);
		Word(0); // no creation data
		++count_;
		bytes_[countAt_] = (BYTE)count_;
		bytes_[countAt_ + 1] = (BYTE)(count_ >> 8);
		return *this;
	}
	DialogTemplate& Button(DWORD style, short x, short y, short cx, short cy, DWORD id, const char* text)
	{
		return Item(nullptr, 0x0080, style, x, y, cx, cy, id, text);
	}
	DialogTemplate& Static(DWORD style, short x, short y, short cx, short cy, DWORD id, const char* text)
	{
		return Item(nullptr, 0x0082, style, x, y, cx, cy, id, text);
	}
	DialogTemplate& Trackbar(DWORD style, short x, short y, short cx, short cy, DWORD id)
	{
		return Item("msctls_trackbar32", 0, style, x, y, cx, cy, id, "");
	}

	// DWORD-aligned, as the dialog manager requires.
	LPCDLGTEMPLATE Get()
	{
		aligned_.assign((bytes_.size() + 3) / 4, 0);
		memcpy(aligned_.data(), bytes_.data(), bytes_.size());
		return (LPCDLGTEMPLATE)aligned_.data();
	}

private:
	void Word(WORD w)
	{
		bytes_.push_back((BYTE)w);
		bytes_.push_back((BYTE)(w >> 8));
	}
	void Dword(DWORD d)
	{
		Word((WORD)d);
		Word((WORD)(d >> 16));
	}
	// ASCII text as the UTF-16 the templates hold.
	void Text(const char* s)
	{
		for (; *s; ++s)
			Word((WORD)(unsigned char)*s);
		Word(0);
	}

	bool ex_;
	std::vector<BYTE> bytes_;
	std::vector<DWORD> aligned_;
	size_t countAt_ = 0;
	int count_ = 0;
};

} // namespace probe
