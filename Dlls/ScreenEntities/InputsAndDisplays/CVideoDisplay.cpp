#include "InputsAndDisplays/CVideoDisplay.h"

#include "Records/ScreenObjects/ObjectTextRecord.h"

using namespace VideoDisplayFields;

CVideoDisplay::CVideoDisplay(int mode, const VideoDisplayRecord& record)
{
    Build(mode, record);
    if (mode == CREATION_PLACED || mode == CREATION_NAMED)
        SizeToDesign(m_record);
}

// The video displays of a screen are counted apart: the panel takes only so many.
void CVideoDisplay::CheckKindAddresses(ObjectListsRecord& check, int32_t&)
{
    check.VideoDisplayCount() += 1;
}

int CVideoDisplay::SelectStartPage(int item)
{
    switch (item)
    {
    case 5: StartPage(m_record) = 1; break;
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CVideoDisplay::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryExtended:
        if (data == nullptr)
            return 0;
        *static_cast<uint32_t*>(data) = ExtendedSettings(m_record);
        return 1;
    case kQueryObjectInfo: {
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        auto& info = *static_cast<ObjectTextRecord*>(data);
        GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record), m_record.m_OwnerKey);
        if (m_PlacementState == 2)
            info.m_ShadeFlag = m_Problem == 1 ? 1 : 0;
        return 1;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

int CVideoDisplay::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

// The design, the name label and the display group's label: there is no address or condition to show.
int CVideoDisplay::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawWholeDesign(dc, *options, m_record);
    EditorViewOptions view(*options);
    view.m_ShowAddresses = 0;
    view.m_ShowTriggerTexts = 0;
    DrawButtonLabels(dc, view, 0, false);
    return result;
}
