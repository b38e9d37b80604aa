// The message boxes of a program of the build that runs the installed libraries without a user: each
// box's text is printed with the indent before it and answered OK, so the run goes on and its output
// says what the libraries would have told the user.
#pragma once

void PrintMessageBoxes(const char* indent = "");
