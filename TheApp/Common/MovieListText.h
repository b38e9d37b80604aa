// The text of a movie list file ("movie.lst"): one panel file path a line, each ended by CR LF, in
// list order. Reading accepts CR, LF or CR LF, skips empty lines and trims the others; an imported
// line must be a plain 7-bit path on the panel's drive "A:\" and becomes an ".mp4" name.
#pragma once

#include "CArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Project/SizeLimitsSetting.h"

class MovieListText
{
public:
    // The most movies a list holds, and the longest accepted path.
    static constexpr int kMaxMovies = 64;
    static constexpr int kMaxNameLength = 249;

    // Appends the trimmed, non-empty lines of the text.
    static void SplitLines(LPCSTR text, CStringArray& lines);
    // The file's text: every entry's name followed by CR LF, in list order.
    static CString Compose(const CArray<SizeLimitEntry, const SizeLimitEntry&>& entries);
    // 0 when the (trimmed) line may be imported, else the number of the message naming its fault.
    static int CheckLine(const CString& line);
    // The accepted line as stored: no space beside a backslash, ending in ".mp4" in lower case.
    static CString Normalise(const CString& line);

    // The lines 1 to 64 of the text checked and normalised in order into entries numbered by line;
    // the first failing line ends the reading. Answers 0, or the failing line's number with its
    // message number in failMessage; the entries accepted before it are kept.
    static int Import(LPCSTR text, CArray<SizeLimitEntry, const SizeLimitEntry&>& entries, int& failMessage);
};
