/*
 * Fills a frame type from its section: code, name and monochrome value first, then the numbered
 * entries, each naming the section a new frame loads itself from. The type owns its frames; the
 * name map only points at them.
 */
#include "CFrameType.h"

#include "FrameDefinitionValues.h"

namespace
{
// The section name of a frame entry "number,section": every field but the last is trimmed. An entry
// without a second field names no frame.
bool FrameSectionOf(CString entry, CString& section)
{
    int separator = entry.Find(',');
    if (separator < 0)
        return false;
    CString rest = entry.Mid(separator + 1);
    int next = rest.Find(',');
    // "1, A ,x" gives "A", but "1, A" keeps the leading space.
    section = next < 0 ? rest : rest.Left(next);
    if (next >= 0)
    {
        section.TrimLeft();
        section.TrimRight();
    }
    return true;
}
} // namespace

CFrameType::~CFrameType()
{
    for (int index = 0; index < m_Frames.GetSize(); ++index)
        delete FrameAt(index);
}

CPanelFrame* CFrameType::FindFrame(uint16_t code) const
{
    for (int index = 0; index < m_Frames.GetSize(); ++index)
        if (FrameAt(index)->m_Code == code)
            return FrameAt(index);
    return nullptr;
}

BOOL CFrameType::Load(LPCSTR definitionFile)
{
    using namespace FrameDefinitionValues;
    if (m_Section.IsEmpty())
        return FALSE;
    m_Code = static_cast<uint16_t>(Integer(definitionFile, m_Section, "CODE"));
    m_Name = Text(definitionFile, m_Section, "NAME");
    m_Monochrome = Monochrome(definitionFile, m_Section);
    for (int number = 1;; ++number)
    {
        CString key;
        key.Format("%d", number);
        CString entry = Text(definitionFile, m_Section, key);
        if (entry.IsEmpty())
            return TRUE;
        CString section;
        // An entry without a comma is skipped, not taken as the end: after a bad "2", "3" is still
        // read.
        if (!FrameSectionOf(entry, section))
            continue;
        auto* frame = new CPanelFrame(section);
        // Added before loading, so the destructor also deletes a frame that fails.
        m_Frames.Add(frame);
        if (!frame->Load(definitionFile))
            return FALSE;
        m_FramesByName.SetAt(frame->m_Name, frame);
    }
}
