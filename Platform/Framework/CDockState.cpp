#include "CDockState.h"

#include <cstdio>

#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CDockState, CObject)

namespace
{
CString SummarySection(LPCSTR name)
{
    return CString(name) + "-Summary";
}

CString BarSection(LPCSTR name, int index)
{
    CString section;
    section.Format("%s-Bar%d", name, index);
    return section;
}

void WriteInt(const CString& file, const CString& section, LPCSTR key, long value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%ld", value);
    ::WritePrivateProfileStringA(section, key, text, file);
}

long ReadInt(const CString& file, const CString& section, LPCSTR key, long defaultValue = 0)
{
    return static_cast<long>(
        static_cast<int>(::GetPrivateProfileIntA(section, key, static_cast<INT>(defaultValue), file)));
}
} // namespace

void CDockState::Clear()
{
    for (CControlBarInfo* info : m_arrBarInfo)
        delete info;
    m_arrBarInfo.clear();
}

CString CDockState::ProfileFile()
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || app->m_pszProfileName == nullptr || *app->m_pszProfileName == '\0')
        return CString();
    return CString(app->m_pszProfileName);
}

BOOL CDockState::SaveState(LPCSTR name) const
{
    const CString file = ProfileFile();
    if (file.IsEmpty())
        return FALSE;
    WriteInt(file, SummarySection(name), "Bars", GetCount());
    for (int index = 0; index < GetCount(); ++index)
    {
        const CControlBarInfo& info = *m_arrBarInfo[static_cast<size_t>(index)];
        const CString section = BarSection(name, index);
        ::WritePrivateProfileStringA(section, nullptr, nullptr, file); // no keys of an older state stay
        WriteInt(file, section, "BarID", static_cast<long>(info.m_nBarID));
        WriteInt(file, section, "Visible", info.m_bVisible ? 1 : 0);
        WriteInt(file, section, "Floating", info.m_bFloating ? 1 : 0);
        WriteInt(file, section, "DockBar", info.m_bDockBar ? 1 : 0);
        WriteInt(file, section, "XPos", info.m_pointPos.x);
        WriteInt(file, section, "YPos", info.m_pointPos.y);
        WriteInt(file, section, "Width", info.m_size.cx);
        WriteInt(file, section, "Height", info.m_size.cy);
        WriteInt(file, section, "MRUDockID", static_cast<long>(info.m_uMRUDockID));
        WriteInt(file, section, "MRULeft", info.m_rectMRUDockPos.left);
        WriteInt(file, section, "MRUTop", info.m_rectMRUDockPos.top);
        WriteInt(file, section, "MRURight", info.m_rectMRUDockPos.right);
        WriteInt(file, section, "MRUBottom", info.m_rectMRUDockPos.bottom);
        if (!info.m_bDockBar)
            continue;
        WriteInt(file, section, "Bars", static_cast<long>(info.m_arrBarID.size()));
        for (size_t bar = 0; bar < info.m_arrBarID.size(); ++bar)
        {
            char key[16];
            std::snprintf(key, sizeof key, "Bar#%u", static_cast<unsigned>(bar));
            WriteInt(file, section, key, static_cast<long>(info.m_arrBarID[bar]));
        }
    }
    return TRUE;
}

BOOL CDockState::LoadState(LPCSTR name)
{
    Clear();
    const CString file = ProfileFile();
    if (file.IsEmpty())
        return FALSE;
    long count = ReadInt(file, SummarySection(name), "Bars");
    if (count <= 0)
        return FALSE;
    if (count > kMaxEntries)
        count = kMaxEntries;
    for (int index = 0; index < count; ++index)
    {
        const CString section = BarSection(name, index);
        auto* info = new CControlBarInfo;
        info->m_nBarID = static_cast<UINT>(ReadInt(file, section, "BarID"));
        info->m_bVisible = ReadInt(file, section, "Visible", 1) != 0;
        info->m_bFloating = ReadInt(file, section, "Floating") != 0;
        info->m_bDockBar = ReadInt(file, section, "DockBar") != 0;
        info->m_pointPos = CPoint(ReadInt(file, section, "XPos"), ReadInt(file, section, "YPos"));
        info->m_size = CSize(ReadInt(file, section, "Width"), ReadInt(file, section, "Height"));
        info->m_uMRUDockID = static_cast<UINT>(ReadInt(file, section, "MRUDockID"));
        info->m_rectMRUDockPos =
            CRect(ReadInt(file, section, "MRULeft"), ReadInt(file, section, "MRUTop"),
                  ReadInt(file, section, "MRURight"), ReadInt(file, section, "MRUBottom"));
        long bars = info->m_bDockBar ? ReadInt(file, section, "Bars") : 0;
        for (long bar = 0; bar < bars && bar < kMaxEntries; ++bar)
        {
            char key[16];
            std::snprintf(key, sizeof key, "Bar#%ld", bar);
            info->m_arrBarID.push_back(static_cast<UINT>(ReadInt(file, section, key)));
        }
        Add(info);
    }
    return TRUE;
}
