// Whether the first length bytes of a text end with the lead byte of a double-byte character of the
// current multi-byte code page whose trail byte lies beyond them; a cut there moves one byte to the left.
#pragma once

int EndsWithLeadByte(const char* text, int length);
