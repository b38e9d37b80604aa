#include "Documents/CScreenFileAhead.h"

#include "CFileException.h"

CScreenFileAhead::CScreenFileAhead(const CString& path, CScreenFileReplacement::Placement placement)
    : m_path(path), m_placement(placement)
{
    m_work = CreateThreadpoolWork(&CScreenFileAhead::Run, this, nullptr);
    if (m_work != nullptr)
        SubmitThreadpoolWork(m_work);
    else
        Make();
}

CScreenFileAhead::~CScreenFileAhead()
{
    Wait();
    // The replacement removes an uncommitted file as it goes.
    m_replacement.reset();
}

void CALLBACK CScreenFileAhead::Run(PTP_CALLBACK_INSTANCE, void* ahead, PTP_WORK)
{
    static_cast<CScreenFileAhead*>(ahead)->Make();
}

void CScreenFileAhead::Make()
{
    m_freeBytes = FreeBytesOf(m_path);
    try
    {
        m_replacement = std::make_unique<CScreenFileReplacement>(m_path, m_placement);
    }
    catch (CFileException* error)
    {
        m_openError = error->m_lOsError;
        error->Delete();
    }
    catch (CException* error)
    {
        m_openError = ERROR_GEN_FAILURE;
        error->Delete();
    }
}

void CScreenFileAhead::Wait()
{
    if (m_work == nullptr)
        return;
    WaitForThreadpoolWorkCallbacks(m_work, FALSE);
    CloseThreadpoolWork(m_work);
    m_work = nullptr;
}

uint64_t CScreenFileAhead::FreeBytes()
{
    Wait();
    return m_freeBytes;
}

std::unique_ptr<CScreenFileReplacement> CScreenFileAhead::TakeReplacement(const CString& path)
{
    Wait();
    if (m_taken || path != m_path)
        return std::make_unique<CScreenFileReplacement>(path, m_placement);
    m_taken = true;
    if (m_replacement == nullptr)
        CFileException::ThrowOsError(m_openError, m_path);
    return std::move(m_replacement);
}

uint64_t CScreenFileAhead::FreeBytesOf(const CString& path)
{
    CString root = path;
    const int separator = root.ReverseFind('\\');
    if (root.GetLength() >= 2 && root[1] == ':')
        root = root.Left(2) + "\\";
    else if (separator >= 0)
        root = root.Left(separator + 1);
    ULARGE_INTEGER available = {}, total = {}, freeBytes = {};
    return GetDiskFreeSpaceExA(root, &available, &total, &freeBytes) ? freeBytes.QuadPart : 0;
}
