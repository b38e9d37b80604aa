#include "MovieListText.h"

#include "TextSplitter.h"

namespace
{
const char kDrive[] = "A:\\";
const char kEnding[] = ".mp4";
constexpr int kEndingLength = 4;

bool EndsWithMovieEnding(const CString& name)
{
    return name.GetLength() >= kEndingLength && name.Right(kEndingLength).CompareNoCase(kEnding) == 0;
}
} // namespace

void MovieListText::SplitLines(LPCSTR text, CStringArray& lines)
{
    TextSplitter::Split(text, "\r\n", TRUE, FALSE, lines);
    // A line of white space only is trimmed to nothing; it is an empty line all the same.
    for (int i = lines.GetSize() - 1; i >= 0; --i)
        if (lines[i].IsEmpty())
            lines.RemoveAt(i);
}

CString MovieListText::Compose(const CArray<SizeLimitEntry, const SizeLimitEntry&>& entries)
{
    CString text;
    for (int i = 0; i < entries.GetSize(); ++i)
        text += entries[i].m_FileName + "\r\n";
    return text;
}

int MovieListText::CheckLine(const CString& line)
{
    const int length = line.GetLength();
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(line[i]) >= 0x80)
            return 563;
    if (line.Left(3) != kDrive)
        return 570;
    const int stem = EndsWithMovieEnding(line) ? length - kEndingLength : length;
    if (stem + kEndingLength > kMaxNameLength)
        return 568;
    static const char kForbidden[] = "/:?\"><*,;|";
    for (int i = 3; i < length; ++i)
        for (const char* c = kForbidden; *c != '\0'; ++c)
            if (line[i] == *c)
                return 566;
    if (line[length - 1] == '\\')
        return 564;
    if (line.Find("\\\\") >= 0)
        return 565;
    return 0;
}

CString MovieListText::Normalise(const CString& line)
{
    CString name = line;
    name.TrimLeft();
    name.TrimRight();
    name.Replace(" \\", "\\");
    name.Replace("\\ ", "\\");
    if (EndsWithMovieEnding(name))
        name = name.Left(name.GetLength() - kEndingLength);
    return name + kEnding;
}

int MovieListText::Import(LPCSTR text, CArray<SizeLimitEntry, const SizeLimitEntry&>& entries, int& failMessage)
{
    failMessage = 0;
    CStringArray lines;
    SplitLines(text, lines);
    for (int i = 0; i < lines.GetSize() && i < kMaxMovies; ++i)
    {
        const int message = CheckLine(lines[i]);
        if (message != 0)
        {
            failMessage = message;
            return i + 1;
        }
        SizeLimitEntry entry;
        entry.m_Number = i + 1;
        entry.m_FileName = Normalise(lines[i]);
        entries.Add(entry);
    }
    return 0;
}
