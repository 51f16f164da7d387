// The predefined window classes: user's own ("Static", "Button", "#32770", "#32768") and those the
// modules above it add ("msctls_trackbar32", "tooltips_class32" from comctl).
#pragma once

namespace w32 {

// Registers the predefined classes once, user's own first; the window manager calls it before each
// class look-up or registration, so they exist before anything a program registers.
void EnsureSystemClasses();

// A module above user adds the function that registers its predefined classes, from a static object
// of its own, so that user names no module above it. Added after the first look-up, it runs at once.
void AddSystemClasses(void (*registerClasses)());

} // namespace w32
