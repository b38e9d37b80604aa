#include "Records/SideFileRecords/PaddedText.h"

#include <string>

void PaddedText::Store(CArchive& ar, const CString& text)
{
    const uint32_t size = StoredSize(text);
    std::string bytes(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    bytes.resize(size, '\0');
    ar.Write(bytes.data(), size);
}

CString PaddedText::LoadAt(CArchive& ar, uint32_t startOffset)
{
    std::string text;
    for (uint8_t ch = 0;;)
    {
        ar >> ch;
        if (ch == 0)
            break;
        text.push_back(static_cast<char>(ch));
    }
    const CString loaded(text.c_str(), static_cast<int>(text.size()));
    for (size_t pad = StoredSizeAt(loaded, startOffset) - text.size() - 1; pad > 0; --pad)
    {
        uint8_t zero = 0;
        ar >> zero;
    }
    return loaded;
}
