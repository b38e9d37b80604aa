#include "Format230/Files/PasswordWord230.h"

#include "CException.h"
#include "CFile.h"
#include "CString.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/ProjectSettings.h"

namespace ser230
{
bool ReadPasswordWordOf(const CString& path, uint16_t& word)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try
    {
        file.Seek(kPasswordWordAt, CFile::begin);
        const UINT read = file.Read(&word, sizeof word);
        file.Close();
        return read == sizeof word;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
}

LRESULT ReadPasswordWord(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const ProjectSettings*>(wParam);
    auto* text = reinterpret_cast<CString*>(lParam);
    if (settings == nullptr)
        return 1;
    uint16_t word = 0;
    if (text == nullptr || !ReadPasswordWordOf(::CProjectDatFile::BinaryFilePath(*settings), word))
        return 0;
    if (word != 0)
        text->Format("%04x", word);
    return 1;
}
} // namespace ser230
