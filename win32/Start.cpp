// The program's entry point, in place of the C run time's: there is nothing of it to set up,
// since the program has no static constructors (checked at build time), reads no command line
// and keeps everything on this stack for the whole run.

#include <windows.h>

#include "rules/Random.h"
#include "win32/Block1.h"
#include "win32/WindowsClock.h"

// The linker enters here, outside what the whole-program link sees.
extern "C" void Start()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Block1::Register(instance);
    ClockRandom random(WindowsClock);
    Block1 window(instance, random);
    ExitProcess(static_cast<UINT>(window.Run()));
}
