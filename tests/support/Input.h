#pragma once

// Real mouse and keyboard input. Each function returns when the input has been handled, so one that opens a dialog or
// a menu returns only when that has been closed again (see Popups.h).

#include <winkit/Geometry.h>

#include <functional>
#include <string_view>
#include <vector>

/// The virtual keys to hold down meanwhile, such as `{VK_CONTROL, VK_SHIFT}`.
using HeldKeys = std::vector<WORD>;

/// A point of a window's client area, on the screen.
CPoint ScreenPoint(HWND window, CPoint client);
/// The middle of a window, on the screen.
CPoint CenterOf(HWND window);

void MoveMouse(CPoint screen);
/// Two clicks never merge into a double click, however fast they follow each other.
void Click(CPoint screen, const HeldKeys& held = {});
void DoubleClick(CPoint screen, const HeldKeys& held = {});
void RightClick(CPoint screen, const HeldKeys& held = {});
/// Turns the wheel; positive notches scroll up.
void TurnWheel(CPoint screen, int notches);
/// Drags with the left button, also through the loop of an OLE drag. `beforeDrop` runs at the end of the way.
void Drag(CPoint from, CPoint to, const HeldKeys& held = {}, const std::function<void()>& beforeDrop = {});

void PressKey(WORD key, const HeldKeys& held = {});
void TypeText(std::wstring_view text);

/// Only queues a click, for a loop that must take it itself, such as a menu's.
void QueueClick(CPoint screen);
/// Only queues a key, for a loop that must take it itself, such as a dialog's that the module runs.
void QueueKey(WORD key, const HeldKeys& held = {});
