#include "Records/SideFileRecords/PaddedText.h"

#include <string>

void PaddedText::Store(CArchive& ar, const CString& text)
{
    const uint32_t size = StoredSize(text);
    std::string bytes(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    bytes.resize(size, '\0');
    ar.Write(bytes.data(), size);
}

CString PaddedText::Load(CArchive& ar)
{
    std::string text;
    for (uint8_t ch = 0;;)
    {
        ar >> ch;
        if (ch == 0)
            break;
        text.push_back(static_cast<char>(ch));
    }
    for (size_t pad = 3 - text.size() % 4; pad > 0; --pad)
    {
        uint8_t zero = 0;
        ar >> zero;
    }
    return CString(text.c_str(), static_cast<int>(text.size()));
}
