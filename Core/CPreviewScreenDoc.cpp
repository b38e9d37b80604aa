#include "CPreviewScreenDoc.h"

CPreviewScreenDoc::~CPreviewScreenDoc()
{
    // Give back only the uses taken through this document; other documents keep theirs.
    std::map<uint32_t, uint32_t> held;
    held.swap(m_HeldUses);
    for (const auto& entry : held)
        for (uint32_t use = 0; use < entry.second; ++use)
            CScreenDocBase::ReleaseScreen(entry.first);
}

uint32_t CPreviewScreenDoc::GetHeldUses(uint32_t screenKey) const
{
    auto found = m_HeldUses.find(screenKey);
    return found == m_HeldUses.end() ? 0 : found->second;
}

int CPreviewScreenDoc::LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList)
{
    int answer = CScreenDocBase::LoadScreen(letter, record, TRUE);
    (void)keepOwnList; // the preview never takes a screen as its own list
    if (answer == 1)
        ++m_HeldUses[record.m_OwnerKey];
    return answer;
}

int CPreviewScreenDoc::ReleaseScreen(uint32_t screenKey)
{
    int answer = CScreenDocBase::ReleaseScreen(screenKey);
    auto found = m_HeldUses.find(screenKey);
    if (answer == 1 && found != m_HeldUses.end() && --found->second == 0)
        m_HeldUses.erase(found);
    return answer;
}
