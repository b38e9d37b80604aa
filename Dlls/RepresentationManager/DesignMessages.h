// The one place the design model shows a message: the numbered text from the string resources in a
// box with an OK button.
#pragma once
#include <windows.h>

#include "Contracts/StringResources/TextNumbers.h"

void ShowDesignMessage(UINT textNumber);
