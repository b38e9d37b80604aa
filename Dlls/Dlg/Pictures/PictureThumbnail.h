// The 100 by 100 thumbnail of a picture on a white, framed square: a larger picture is scaled into it
// keeping its proportions and marked by three dots at the bottom right; a smaller one is centred as
// it is.
#pragma once
#include <windows.h>

constexpr int kThumbnailSize = 100;

// Where the picture goes in the square; scaled tells whether it was reduced.
RECT ThumbnailPlace(int width, int height, bool& scaled);
// A new bitmap (the caller deletes it); null without a picture.
HBITMAP MakeThumbnail(HBITMAP picture);
