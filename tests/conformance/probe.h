// The shared part of the conformance probes: a fixed, readable log of facts and messages.
//
// Every line reads "<case>: <fact>". A fact "<what> = <value>" is keyed by the text before " = ",
// a fact without a value is its own key. A message reads "msg <window> <message> = <parameters>"
// ("msg trackbar#1001 WM_SETFOCUS = wParam=dialog"): keyed by the window and the message, so that
// parameters that differ show as one line with two values.
// Nothing that changes between runs is printed: no handles, addresses or times; windows go by
// role, GDI objects by kind, messages by name. Only Win32 calls are used, so the same source
// builds against the stand-in and for Windows.
#pragma once

#include "names.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace probe {

// ---- the log -----------------------------------------------------------------------------------

struct LogState
{
	std::string probe;
	std::mutex lock; // the current case, also read by the watchdog
	std::string current = "start";
	std::atomic<bool> done{false};
};
inline LogState& Log()
{
	static LogState state;
	return state;
}

inline std::string CurrentCase()
{
	std::lock_guard<std::mutex> hold(Log().lock);
	return Log().current;
}

inline void Emit(const std::string& line)
{
	std::string out = CurrentCase() + ": " + line + "\n";
	fputs(out.c_str(), stdout);
	fflush(stdout);
}

// Starts a named group of lines; names read "topic/case".
inline void Case(const std::string& name)
{
	std::lock_guard<std::mutex> hold(Log().lock);
	Log().current = name;
}

inline void Line(const std::string& text)
{
	Emit(text);
}

inline void Fact(const std::string& what, const std::string& value)
{
	Emit(what + " = " + value);
}
inline void Fact(const std::string& what, long value)
{
	Fact(what, Format("%ld", value));
}

inline std::string Bool(BOOL b)
{
	return b ? "TRUE" : "FALSE";
}
inline std::string Hex(unsigned long v)
{
	return Format("0x%lX", v);
}

// Binary output (no CR added under Windows) and a watchdog: a probe that has not finished after
// `seconds` is ended with a line naming the case it was in.
inline void Start(const char* name, int seconds = 10)
{
#ifdef _WIN32
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	Log().probe = name;
	std::thread([seconds] {
		auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
		while (std::chrono::steady_clock::now() < end)
		{
			if (Log().done)
				return;
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		}
		std::string where = CurrentCase();
		fprintf(stdout, "\nhang: %s did not finish within %d s, in case %s\n", Log().probe.c_str(), seconds,
		        where.c_str());
		fprintf(stderr, "hang: %s did not finish within %d s, in case %s\n", Log().probe.c_str(), seconds,
		        where.c_str());
		fflush(stdout);
		std::_Exit(124);
	}).detach();
}

inline int Finish()
{
	Case("end");
	Line("done");
	Log().done = true;
	return 0;
}

// ---- watching messages -------------------------------------------------------------------------

// While a Watch lives, the messages of the table reaching the probe's windows are logged (quiet
// ones only when included); extra ids, such as class messages from WM_USER up, can be named.
struct WatchState
{
	int depth = 0;
	std::set<UINT> included;
	std::set<UINT> only;
	std::map<UINT, std::string> extra;
};
inline WatchState& Watching()
{
	static WatchState state;
	return state;
}

class Watch
{
public:
	Watch() { ++Watching().depth; }
	~Watch()
	{
		if (--Watching().depth == 0)
		{
			Watching().included.clear();
			Watching().only.clear();
			Watching().extra.clear();
		}
	}
	Watch& Include(UINT msg)
	{
		Watching().included.insert(msg);
		return *this;
	}
	// Logs these messages alone.
	Watch& Only(std::initializer_list<UINT> msgs)
	{
		Watching().only.insert(msgs.begin(), msgs.end());
		return *this;
	}
	Watch& Also(UINT msg, const char* name)
	{
		Watching().extra[msg] = name;
		return *this;
	}
	Watch(const Watch&) = delete;
	Watch& operator=(const Watch&) = delete;
};

// The line for a message, or "" when it is not logged now.
inline std::string Describe(const char* how, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	WatchState& w = Watching();
	if (w.depth == 0)
		return "";
	auto extra = w.extra.find(msg);
	if (extra != w.extra.end())
		return std::string(how) + " " + Win(hWnd) + " " + extra->second +
		       Format(" = wParam=%ld lParam=%ld", (long)wParam, (long)lParam);
	const MessageInfo* m = FindMessage(msg);
	if (!w.only.empty() && !w.only.count(msg))
		return "";
	if (m == nullptr || (m->quiet && !w.included.count(msg) && !w.only.count(msg)))
		return "";
	if (msg == WM_NOTIFY && lParam != 0 && ((const NMHDR*)lParam)->code == NM_CUSTOMDRAW &&
	    !w.included.count(NM_CUSTOMDRAW))
		return ""; // painting traffic too
	std::string params = Decode(m->params, msg, wParam, lParam);
	return std::string(how) + " " + Win(hWnd) + " " + m->name + (params.empty() ? "" : " = " + params);
}

inline void Message(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	std::string line = Describe("msg", hWnd, msg, wParam, lParam);
	if (!line.empty())
		Line(line);
}

// ---- the probe's own windows -------------------------------------------------------------------

// What a probe window or dialog does with a message beyond logging it: return true with a result
// to answer it, false to let the default procedure run.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

inline std::map<HWND, Handler>& Handlers()
{
	static std::map<HWND, Handler> handlers;
	return handlers;
}
inline Handler& PendingHandler()
{
	static Handler handler;
	return handler;
}

// Gives the role and handler waiting for a new window to the window of the first message seen.
inline void Adopt(HWND hWnd)
{
	if (!PendingRole().empty() && !Roles().count(hWnd))
	{
		Name(hWnd, PendingRole());
		PendingRole().clear();
		if (PendingHandler())
			Handlers()[hWnd] = PendingHandler();
		PendingHandler() = nullptr;
	}
}

inline void Expect(const std::string& role, Handler handler = nullptr)
{
	PendingRole() = role;
	PendingHandler() = std::move(handler);
}

inline bool Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
	auto it = Handlers().find(hWnd);
	return it != Handlers().end() && it->second && it->second(hWnd, msg, wParam, lParam, result);
}

inline void Release(HWND hWnd, UINT msg)
{
	if (msg == WM_NCDESTROY)
	{
		Handlers().erase(hWnd);
		Forget(hWnd);
	}
}

inline LRESULT CALLBACK WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	Adopt(hWnd);
	Message(hWnd, msg, wParam, lParam);
	LRESULT result = 0;
	if (!Dispatch(hWnd, msg, wParam, lParam, result))
		result = ::DefWindowProcA(hWnd, msg, wParam, lParam);
	Release(hWnd, msg);
	return result;
}

// A probe dialog's procedure: WM_INITDIALOG answers TRUE (the dialog manager sets the focus)
// unless the handler answers it.
inline INT_PTR CALLBACK DialogProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	Adopt(hWnd);
	Message(hWnd, msg, wParam, lParam);
	LRESULT result = 0;
	INT_PTR answer = FALSE;
	if (Dispatch(hWnd, msg, wParam, lParam, result))
		answer = (INT_PTR)result;
	else if (msg == WM_INITDIALOG)
		answer = TRUE;
	Release(hWnd, msg);
	return answer;
}

inline const char* kClass = "ConformanceProbe";

// The probe class: no class cursor, icon or background, so nothing of the environment shows.
inline void RegisterClasses(HCURSOR cursor = NULL)
{
	static bool done = false;
	if (done)
		return;
	done = true;
	WNDCLASSA wc{};
	wc.lpfnWndProc = WindowProc;
	wc.hInstance = ::GetModuleHandleA(NULL);
	wc.hCursor = cursor;
	wc.lpszClassName = kClass;
	::RegisterClassA(&wc);
}

// A window of the probe class, named `role` from its first message on.
inline HWND Create(const std::string& role, DWORD style, DWORD exStyle, int x, int y, int cx, int cy,
                   HWND parent = NULL, int id = 0, Handler handler = nullptr, const char* cls = nullptr)
{
	RegisterClasses();
	Expect(role, std::move(handler));
	HWND h = ::CreateWindowExA(exStyle, cls ? cls : kClass, "", style, x, y, cx, cy, parent, (HMENU)(INT_PTR)id,
	                           ::GetModuleHandleA(NULL), NULL);
	if (h != NULL && !Roles().count(h))
		Name(h, role);
	PendingRole().clear();
	PendingHandler() = nullptr;
	return h;
}

// Subclasses a window of another class to log what reaches it; the original procedure answers.
inline std::map<HWND, WNDPROC>& Originals()
{
	static std::map<HWND, WNDPROC> originals;
	return originals;
}

inline LRESULT CALLBACK SpyProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
	Message(hWnd, msg, wParam, lParam);
	WNDPROC original = Originals()[hWnd];
	LRESULT result = 0;
	if (!Dispatch(hWnd, msg, wParam, lParam, result))
		result = ::CallWindowProcA(original, hWnd, msg, wParam, lParam);
	if (msg == WM_NCDESTROY)
	{
		Originals().erase(hWnd);
		Release(hWnd, msg);
	}
	return result;
}

inline void Spy(HWND hWnd, const std::string& role = "", Handler handler = nullptr)
{
	if (!role.empty())
		Name(hWnd, role);
	if (handler)
		Handlers()[hWnd] = std::move(handler);
	Originals()[hWnd] = (WNDPROC)::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)SpyProc);
}

// ---- the message loop --------------------------------------------------------------------------

// Takes and dispatches what is queued, through IsDialogMessage when a dialog is given (as a
// framework's modeless loop does); posted messages of the table are logged as taken.
inline void Pump(HWND dialog = NULL)
{
	MSG msg;
	while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
	{
		if (msg.message == WM_QUIT)
		{
			::PostQuitMessage((int)msg.wParam);
			return;
		}
		std::string line = Describe("posted", msg.hwnd, msg.message, msg.wParam, msg.lParam);
		if (!line.empty())
			Line(line);
		if (dialog != NULL && ::IsDialogMessageA(dialog, &msg))
			continue;
		::TranslateMessage(&msg);
		::DispatchMessageA(&msg);
	}
}

// Lets the window system finish what showing or moving windows started (under Wine, the X
// server's answers), so that none of it lands inside the next watch.
inline void Settle(HWND dialog = NULL)
{
	for (int i = 0; i < 4; ++i)
	{
		Pump(dialog);
		::Sleep(15);
	}
	Pump(dialog);
}

// Runs `fn` once after `ms` milliseconds, from whatever message loop runs then.
inline std::map<UINT_PTR, std::function<void()>>& Timers()
{
	static std::map<UINT_PTR, std::function<void()>> timers;
	return timers;
}
inline void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD)
{
	::KillTimer(NULL, id);
	auto it = Timers().find(id);
	if (it == Timers().end())
		return;
	std::function<void()> fn = std::move(it->second);
	Timers().erase(it);
	fn();
}
inline UINT_PTR After(UINT ms, std::function<void()> fn)
{
	UINT_PTR id = ::SetTimer(NULL, 0, ms, TimerProc);
	Timers()[id] = std::move(fn);
	return id;
}
inline void Cancel(UINT_PTR id)
{
	::KillTimer(NULL, id);
	Timers().erase(id);
}

// ---- input as messages -------------------------------------------------------------------------

// A key pressed and released, posted to `target` as the keyboard would queue it.
inline void PostKey(HWND target, UINT vk)
{
	::PostMessageA(target, WM_KEYDOWN, vk, 0x00000001);
	::PostMessageA(target, WM_KEYUP, vk, (LPARAM)0xC0000001u);
}

inline void SendKey(HWND target, UINT vk)
{
	::SendMessageA(target, WM_KEYDOWN, vk, 0x00000001);
	::SendMessageA(target, WM_KEYUP, vk, (LPARAM)0xC0000001u);
}

inline LPARAM At(int x, int y)
{
	return MAKELPARAM(x, y);
}

} // namespace probe
