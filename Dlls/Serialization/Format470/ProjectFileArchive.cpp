#include "Format470/ProjectFileArchive.h"

#include "CArchive.h"
#include "CException.h"
#include "CFile.h"
#include "Documents/CScreenFileReplacement.h"

namespace ProjectFileArchive
{
constexpr int ARCHIVE_BUFFER = 4096;

int Store(const CString& path, const SerializeStep& serialize)
{
    try
    {
        CScreenFileReplacement replacement(path);
        int answer = 0;
        {
            CArchive ar(&replacement.File(), CArchive::store, ARCHIVE_BUFFER);
            answer = serialize(ar);
            ar.Close();
        }
        if (answer == 1)
            replacement.Commit();
        return answer;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

int Load(const CString& path, const SerializeStep& serialize, const WholeCheck& isWhole)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return 0;
    try
    {
        const ULONGLONG length = file.GetLength();
        CArchive ar(&file, CArchive::load, ARCHIVE_BUFFER);
        return serialize(ar) == 1 && isWhole(length) ? 1 : 0;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}
} // namespace ProjectFileArchive
