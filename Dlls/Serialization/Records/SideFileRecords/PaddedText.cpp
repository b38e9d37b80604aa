#include "Records/SideFileRecords/PaddedText.h"

#include <string>

void PaddedText::Store(CArchive& ar, const CString& text)
{
    const uint32_t size = StoredSize(text);
    std::string bytes(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    bytes.resize(size, '\0');
    ar.Write(bytes.data(), size);
}

std::string PaddedText::LoadUpToZero(CArchive& ar)
{
    std::string text;
    for (uint8_t ch = 0;;)
    {
        ar >> ch;
        if (ch == 0)
            return text;
        text.push_back(static_cast<char>(ch));
    }
}

namespace
{
void SkipBytes(CArchive& ar, size_t count)
{
    for (; count > 0; --count)
    {
        uint8_t zero = 0;
        ar >> zero;
    }
}

CString ToCString(const std::string& text)
{
    return CString(text.c_str(), static_cast<int>(text.size()));
}
} // namespace

CString PaddedText::LoadAt(CArchive& ar, uint32_t startOffset)
{
    const CString text = ToCString(LoadUpToZero(ar));
    SkipBytes(ar, StoredSizeAt(text, startOffset) - static_cast<uint32_t>(text.GetLength()) - 1);
    return text;
}

void PaddedText::StoreJoint(CArchive& ar, const CString& first, const CString& second)
{
    std::string bytes(static_cast<LPCSTR>(first), static_cast<size_t>(first.GetLength()));
    bytes.push_back('\0');
    bytes.append(static_cast<LPCSTR>(second), static_cast<size_t>(second.GetLength()));
    bytes.resize(JointStoredSize(first, second), '\0');
    ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void PaddedText::LoadJoint(CArchive& ar, CString& first, CString& second)
{
    const std::string firstText = LoadUpToZero(ar);
    const std::string secondText = LoadUpToZero(ar);
    SkipBytes(ar, JointPadding(static_cast<uint32_t>(firstText.size() + secondText.size())));
    first = ToCString(firstText);
    second = ToCString(secondText);
}
