// The dimensions of an array tag as its tag text writes them: "[10]", "[2,3]", "[4,5,6]".
#pragma once

#include "CString.h"

// Takes the text between the first "[" and the next "]", splits it at "," and stores each piece's
// decimal value (0 for a piece that is no number) in order, at most three; further pieces are ignored.
// Answers the number stored: 0 for a text without "[" or without "]" after it.
int ParseArrayDimensions(const CString& text, int sizes[3]);
