// Resource and command numbers of a series core's main frame and screen windows; each core's resource
// script defines them.
#pragma once

#define IDR_SEVA_FRAME 7801
#define IDI_SEVA 7802
// The screen windows and the structure diagram window.
#define IDR_SEVA_SCREEN 7803
