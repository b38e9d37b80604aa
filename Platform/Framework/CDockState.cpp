#include "CDockState.h"

#include <cstdio>

#include "CWinApp.h"
#include "ProfileSection.h"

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

// Each section is written whole: one rewrite of the file a section, not one a key.
BOOL CDockState::SaveState(LPCSTR name) const
{
    const CString file = ProfileFile();
    if (file.IsEmpty())
        return FALSE;
    ProfileSection summary;
    summary.SetInt("Bars", GetCount());
    BOOL written = summary.Write(file, SummarySection(name));
    for (int index = 0; index < GetCount(); ++index)
    {
        const CControlBarInfo& info = *m_arrBarInfo[static_cast<size_t>(index)];
        ProfileSection section; // the section's keys replace all of an older state's
        section.SetInt("BarID", static_cast<long>(info.m_nBarID));
        section.SetInt("Visible", info.m_bVisible ? 1 : 0);
        section.SetInt("Floating", info.m_bFloating ? 1 : 0);
        section.SetInt("DockBar", info.m_bDockBar ? 1 : 0);
        section.SetInt("XPos", info.m_pointPos.x);
        section.SetInt("YPos", info.m_pointPos.y);
        section.SetInt("Width", info.m_size.cx);
        section.SetInt("Height", info.m_size.cy);
        section.SetInt("MRUDockID", static_cast<long>(info.m_uMRUDockID));
        section.SetInt("MRULeft", info.m_rectMRUDockPos.left);
        section.SetInt("MRUTop", info.m_rectMRUDockPos.top);
        section.SetInt("MRURight", info.m_rectMRUDockPos.right);
        section.SetInt("MRUBottom", info.m_rectMRUDockPos.bottom);
        if (info.m_bDockBar)
        {
            section.SetInt("Bars", static_cast<long>(info.m_arrBarID.size()));
            for (size_t bar = 0; bar < info.m_arrBarID.size(); ++bar)
            {
                char key[16];
                std::snprintf(key, sizeof key, "Bar#%u", static_cast<unsigned>(bar));
                section.SetInt(key, static_cast<long>(info.m_arrBarID[bar]));
            }
        }
        written = section.Write(file, BarSection(name, index)) && written;
    }
    return written;
}

BOOL CDockState::LoadState(LPCSTR name)
{
    Clear();
    const CString file = ProfileFile();
    if (file.IsEmpty())
        return FALSE;
    long count = ProfileSection::Read(file, SummarySection(name)).Int("Bars");
    if (count <= 0)
        return FALSE;
    if (count > kMaxEntries)
        count = kMaxEntries;
    for (int index = 0; index < count; ++index)
    {
        const ProfileSection section = ProfileSection::Read(file, BarSection(name, index));
        auto* info = new CControlBarInfo;
        info->m_nBarID = static_cast<UINT>(section.Int("BarID"));
        info->m_bVisible = section.Int("Visible", 1) != 0;
        info->m_bFloating = section.Int("Floating") != 0;
        info->m_bDockBar = section.Int("DockBar") != 0;
        info->m_pointPos = CPoint(section.Int("XPos"), section.Int("YPos"));
        info->m_size = CSize(section.Int("Width"), section.Int("Height"));
        info->m_uMRUDockID = static_cast<UINT>(section.Int("MRUDockID"));
        info->m_rectMRUDockPos =
            CRect(section.Int("MRULeft"), section.Int("MRUTop"), section.Int("MRURight"), section.Int("MRUBottom"));
        long bars = info->m_bDockBar ? section.Int("Bars") : 0;
        for (long bar = 0; bar < bars && bar < kMaxEntries; ++bar)
        {
            char key[16];
            std::snprintf(key, sizeof key, "Bar#%ld", bar);
            info->m_arrBarID.push_back(static_cast<UINT>(section.Int(key)));
        }
        Add(info);
    }
    return TRUE;
}
