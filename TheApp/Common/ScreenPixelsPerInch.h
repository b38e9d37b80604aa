// The screen's vertical resolution in pixels per inch, asked of the screen's context once per
// library: it stays as it is for the session, and asking for a context costs as much as building a
// part (96 when no context can be had).
#pragma once

int ScreenPixelsPerInch();
