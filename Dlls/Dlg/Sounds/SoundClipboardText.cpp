/*
 * Writes a sound entry as one comma-separated line and reads such a line back by position. Both
 * directions must keep the same field order and the same inversion of the last flag: "bell.wav",
 * size 2048, m_NoData 0, text "D100" and m_AddressMode 1 give
 * "SoundManager,bell.wav,2048,0,1,D100,0".
 */
#include "Sounds/SoundClipboardText.h"

#include <cstdlib>
#include <vector>

#include "Records/Sounds/SoundLibraryRecord.h"

namespace
{
constexpr const char* kTag = "SoundManager";

std::vector<CString> Fields(const CString& text)
{
    std::vector<CString> fields;
    int start = 0;
    for (int comma = text.Find(',', start); comma >= 0; comma = text.Find(',', start))
    {
        fields.push_back(text.Mid(start, comma - start));
        start = comma + 1;
    }
    // What follows the last comma is a field too, so even an empty text gives one field.
    fields.push_back(text.Mid(start));
    return fields;
}
} // namespace

CString SoundClipboardText::Format(const SoundEntry& sound)
{
    CString text;
    text.Format("%s,%s,%i,%s,", kTag, static_cast<LPCSTR>(sound.m_FileName), sound.m_FileSize,
                sound.m_NoData == 1 ? "1" : "0");
    if (sound.m_WithoutAddress == 1)
        return text + "0,,";
    return text + "1," + sound.m_Text + (sound.m_AddressMode == 1 ? ",0" : ",1");
}

bool SoundClipboardText::Parse(const CString& text, SoundEntry& sound)
{
    if (text.Find(kTag) < 0)
        return false;
    CString rest = text;
    rest.Replace("SoundManager,", "");
    std::vector<CString> fields = Fields(rest);
    // Padding to six makes the indexes below valid for a short text: missing fields are empty, and
    // atoi reads them as 0. Extra fields are dropped.
    fields.resize(6);
    sound.m_FileName = fields[0];
    sound.m_FileSize = atoi(fields[1]);
    sound.m_NoData = atoi(fields[2]) != 0 ? 1 : 0;
    sound.m_WithoutAddress = atoi(fields[3]) == 0 ? 1 : 0;
    if (sound.m_WithoutAddress == 1)
    {
        sound.m_Text.Empty();
        sound.m_Address = 0;
        sound.m_AddressMode = 1;
    }
    else
    {
        sound.m_Text = fields[4];
        sound.m_AddressMode = atoi(fields[5]) == 0 ? 1 : 0;
    }
    return true;
}
