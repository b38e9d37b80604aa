#include "Format230/Files/PasswordWord230.h"

#include <cstring>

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
        // The header and the general options are read whole: a file that ends inside them is refused.
        uint8_t head[kHeadBytes] = {};
        const UINT read = file.Read(head, sizeof head);
        file.Close();
        if (read != sizeof head)
            return false;
        memcpy(&word, head + kPasswordWordAt, sizeof word);
        return true;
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
