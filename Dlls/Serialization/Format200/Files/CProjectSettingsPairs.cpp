/*
 * Turns comma-separated text lines into records in a caller's array and back again, with the whole
 * file handled in one read or one write.
 */
#include "Format200/Files/CProjectSettingsPairs.h"

#include "CStringArray.h"
#include "HubTextSplit.h"
#include "Records/Devices/SubHostDeviceTable.h"
#include "SideFiles/SideFileText.h"

LRESULT CProjectSettingsPairs::ReadPairs(const CString& path, CPtrArray& items)
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        // The item is made before the line is tested, so that an empty line still takes its place
        // and item i stays line i.
        auto* item = new FourTextRecord;
        if (!lines[i].IsEmpty())
        {
            // The hub's rule, its trim flag as constructed: blanks around a part go, empty parts are none.
            const CStringArray parts = HubTextSplit::Pieces(lines[i], ",", true);
            // Parts are counted after empty ones are dropped: " a , b,c" gives name "a" and value
            // "b".
            if (parts.GetSize() > 0)
                item->m_AddressText = parts[0];
            if (parts.GetSize() > 1)
                item->m_Comment = parts[1];
        }
        items.Add(item);
    }
    return 1;
}

LRESULT CProjectSettingsPairs::WritePairs(const CString& path, const CPtrArray& items)
{
    CString text;
    for (int i = 0; i < items.GetSize(); ++i)
    {
        const auto* item = static_cast<const FourTextRecord*>(items[i]);
        text += item->m_AddressText + "," + item->m_Comment + "\r\n";
    }
    return SideFileText::WriteWhole(path, text);
}
