#pragma once
// The page's side of the window: the calls into its script (web/page/shell.js), which does
// what the window system does on the desktop. Texts go by address and length in the module's
// memory, UTF-8 unless said otherwise; areas and commands by their numbers in AreaName and
// Command, labels by their places in kLabels.

#include <cstdint>

#include "form/WrappedLines.h"

extern "C" {

// The caption, and the texts of the page's own that the window system would draw; which area
// is the well, which command Start. (The client area's size and colour are in the page's style,
// written there by the build.)
void PageMakeWindow(const char* caption, const char* gameMenu, const char* endedText, int wellArea, int startCommand);
// The program's icon, size pixels square (0xffRRGGBB).
void PageSetIcon(const std::uint32_t* bits, int size);
// An area's box, its sunken border included, in 96 dpi units, and its colour (0xRRGGBB); then
// its picture's size in device pixels, and the ratio it was drawn at.
void PageMakeArea(int area, const char* name, const char* accessibleName, int left, int top, int width, int height,
                  int border, int back);
void PageSizeArea(int area, int width, int height, double ratio);
// Copies the part (device pixels) of the picture, 0xffRRGGBB pixels stride apart, to the area.
void PageShowArea(int area, const std::uint32_t* bits, int stride, int left, int top, int width, int height);
void PageDescribeArea(int area, const char* text, int length);

void PageMakeLabel(int index, const char* name, int left, int top, int width, int height, int pixels, int rgb,
                   int sizedToText);
// The label's text in UTF-16; for a word-wrapped one its lines, else none (count 0).
void PageSetLabel(int index, const char16_t* text, int length, const WrappedLine* lines, int count);
// A run's width in pixels at 96 dpi, as the labels draw it (UTF-16).
int PageTextWidth(int pixels, const char16_t* run, int length);

void PageMakeCommand(int command, const char* name, const char* caption, const char* keyText, int enabled,
                     int inGameMenu);
void PageSetCaption(int command, const char* caption, int length);
void PageSetEnabled(int command, int enabled);

void PageArmTimer(int milliseconds);
void PageDisarmTimer();

// Opens the About box, its text in paragraphs between the breaks; the page calls AboutClosed
// once it is closed.
void PageShowAbout(const char* title, const char* text, const char* paragraphBreak, const char* ok);
// Shows, or hides, that the game was ended with 退出.
void PageShowEnded(int ended);

void PageSay(const char* message, int length);

// Milliseconds since 1970, for the games' seeds.
double PageClock();
}
