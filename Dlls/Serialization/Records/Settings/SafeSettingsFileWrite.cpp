#include "Records/Settings/SafeSettingsFileWrite.h"

#include "CException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Documents/CScreenFileReplacement.h"
#include "MessageBox.h"
#include "Service/CTextFileWorker.h"
#include "UiText.h"

namespace
{
uint64_t ExistingFileSize(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

void ShowDiskFull()
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
}
} // namespace

SafeSettingsFileWrite::FreeSpaceQuery SafeSettingsFileWrite::s_freeSpace = &CTextFileWorker::FreeBytesAt;

int SafeSettingsFileWrite::Write(const CString& path, uint64_t size, const std::function<int(CArchive&)>& store)
{
    if (s_freeSpace(path) + ExistingFileSize(path) < size)
    {
        ShowDiskFull();
        return 0;
    }
    try
    {
        CScreenFileReplacement replacement(path);
        int stored = 0;
        {
            CArchive ar(&replacement.File(), CArchive::store);
            stored = store(ar);
            ar.Close();
        }
        if (stored == 0)
            return 0;
        replacement.Commit();
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}
