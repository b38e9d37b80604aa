// The dimensions of an array tag as its tag text writes them: "[10]", "[2,3]", "[4,5,6]".
#pragma once

#include "CString.h"

// Takes the text between the first "[" and the next "]", splits it at "," and stores the value of each
// piece's leading decimal digits (0 for none; -1 for more than nine, so that an overlong size passes no
// bound) in order, at most three; further pieces are ignored.
// Answers the number stored: 0 for a text without "[" or without "]" after it.
int ParseArrayDimensions(const CString& text, int sizes[3]);
