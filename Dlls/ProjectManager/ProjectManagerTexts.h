// The numbers of the message texts that the project manager shows, fetched from the string resources.
#pragma once
#include <windows.h>

// "%s" the picture file: it is in the library folder already; OK overwrites it.
constexpr UINT TXT_MSG_PICTURE_EXISTS = 222;
