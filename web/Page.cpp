// The calls into the page's script, each handing over to the function of web/page/shell.js
// that does it, with the module's memory where texts and pictures are.

#include "web/Page.h"

#include <emscripten.h>

// EM_JS makes each of these a C function with a JavaScript body, where a pointer arrives as a
// number, the address in the module's memory. These texts come without a length, so a terminating
// zero ends them.
EM_JS(void, PageMakeWindow, (const char* caption, const char* gameMenu, const char* endedText, int wellArea,
                             int startCommand),
      { makeWindow(caption, gameMenu, endedText, wellArea, startCommand); });
// Block1::Open passes an array on its own stack, so the address holds the icon only during the
// call.
EM_JS(void, PageSetIcon, (const std::uint32_t* bits, int size), { setIcon(bits, size); });
EM_JS(void, PageMakeArea, (int area, const char* name, const char* accessibleName, int left, int top, int width,
                           int height, int border, int back),
      { makeArea(area, name, accessibleName, left, top, width, height, border, back); });
// Block1::ShowWhole calls this just before it shows the whole picture, so the area is filled again
// at its new size.
EM_JS(void, PageSizeArea, (int area, int width, int height, double ratio), { sizeArea(area, width, height, ratio); });
// The address is the whole picture's, not the part's: with stride in pixels, the part starts at
// bits + top * stride + left.
EM_JS(void, PageShowArea, (int area, const std::uint32_t* bits, int stride, int left, int top, int width, int height),
      { showArea(area, bits, stride, left, top, width, height); });
EM_JS(void, PageDescribeArea, (int area, const char* text, int length), { describeArea(area, text, length); });
EM_JS(void, PageMakeLabel, (int index, const char* name, int left, int top, int width, int height, int pixels,
                            int rgb, int sizedToText),
      { makeLabel(index, name, left, top, width, height, pixels, rgb, sizedToText); });
// Text and lines are locals of Block1::SetLabelText and are gone once it returns. The length
// counts UTF-16 units, not bytes.
EM_JS(void, PageSetLabel, (int index, const char16_t* text, int length, const WrappedLine* lines, int count),
      { setLabel(index, text, length, lines, count); });
EM_JS(int, PageTextWidth, (int pixels, const char16_t* run, int length), { return textWidth(pixels, run, length); });
EM_JS(void, PageMakeCommand, (int command, const char* name, const char* caption, const char* keyText, int enabled,
                              int inGameMenu),
      { makeCommand(command, name, caption, keyText, enabled, inGameMenu); });
EM_JS(void, PageSetCaption, (int command, const char* caption, int length), { setCaption(command, caption, length); });
EM_JS(void, PageSetEnabled, (int command, int enabled), { setEnabled(command, enabled); });
EM_JS(void, PageArmTimer, (int milliseconds), { armTimer(milliseconds); });
EM_JS(void, PageDisarmTimer, (), { disarmTimer(); });
EM_JS(void, PageShowAbout, (const char* title, const char* text, const char* paragraphBreak, const char* ok),
      { showAbout(title, text, paragraphBreak, ok); });
EM_JS(void, PageShowEnded, (int ended), { showEnded(ended); });
EM_JS(void, PageSay, (const char* message, int length), { say(message, length); });
// A double, as milliseconds since 1970 are far beyond a 32-bit int.
EM_JS(double, PageClock, (), { return Date.now(); });
