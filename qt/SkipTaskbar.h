#pragma once
// Keeps a top-level window off the taskbar. Only X11 knows how; elsewhere this does nothing.

class QWidget;

// Call while the window is created but not yet mapped (from showEvent).
void SkipTaskbar(QWidget& window);
