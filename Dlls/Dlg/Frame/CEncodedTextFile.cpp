#include "Frame/CEncodedTextFile.h"

#include <vector>

CEncodedTextFile::CEncodedTextFile(TextEncoding encoding, CFile* file, bool owned)
    : m_encoding(encoding), m_file(file), m_ownsFile(owned)
{
}

CEncodedTextFile::~CEncodedTextFile()
{
    if (m_ownsFile)
        delete m_file;
}

bool CEncodedTextFile::IsOpen() const
{
    return m_file != nullptr && m_file->m_hFile != INVALID_HANDLE_VALUE;
}

void CEncodedTextFile::Close()
{
    if (!m_ownsFile || m_file == nullptr)
        return;
    if (IsOpen())
        m_file->Close();
    delete m_file;
    m_file = nullptr;
}

std::wstring CEncodedTextFile::ToWide(const char* text) const
{
    const int length = ::MultiByteToWideChar(CodePage(), 0, text, -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::vector<wchar_t> wide(static_cast<size_t>(length));
    if (::MultiByteToWideChar(CodePage(), 0, text, -1, wide.data(), length) <= 0)
        return std::wstring();
    return std::wstring(wide.data());
}

std::string CEncodedTextFile::ToNarrow(const wchar_t* text)
{
    const char* fallback = m_defaultChar != 0 ? &m_defaultChar : nullptr;
    const int length = ::WideCharToMultiByte(CodePage(), 0, text, -1, nullptr, 0, fallback, nullptr);
    if (length <= 0)
        return std::string();
    std::vector<char> narrow(static_cast<size_t>(length));
    BOOL used = FALSE;
    if (::WideCharToMultiByte(CodePage(), 0, text, -1, narrow.data(), length, fallback,
                              fallback != nullptr ? &used : nullptr) <= 0)
        return std::string();
    if (used)
        m_dataLost = 1;
    return std::string(narrow.data());
}
