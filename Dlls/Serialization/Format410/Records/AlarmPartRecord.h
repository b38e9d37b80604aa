// What format 4.10 changes in the two landed alarm records (the alarm list display and the alarm log):
// their text scales keep only the listed codes 0, 2, 3, 4 and 8, any other being 1, both ways; and a
// load whose offset table disagrees with the counts and texts read fails, so no count takes its
// entries from beyond the sections the record holds.
#pragma once
#include "CArchive.h"
#include "CArchiveException.h"
#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser410
{
template <class Landed> class AlarmPartRecord : public Landed
{
public:
    void Serialize(CArchive& ar) override
    {
        Landed::Serialize(ar);
        if (!ar.IsStoring() && !this->OffsetsAgree())
            AfxThrowArchiveException(CArchiveException::badIndex);
    }

    void FromEditorObject(const ScreenObjectRecord& editorRecord) override
    {
        Landed::FromEditorObject(editorRecord);
        this->m_Display.m_HeightScale = CButtonFileRecord::ListedMagnification(this->m_Display.m_HeightScale);
        this->m_Display.m_WidthScale = CButtonFileRecord::ListedMagnification(this->m_Display.m_WidthScale);
    }

    void ToEditorObject(ScreenObjectRecord& editorRecord) override
    {
        Landed::ToEditorObject(editorRecord);
        auto& part = static_cast<PartsRecord&>(editorRecord);
        AlarmPartFields::TextHeightScale(part) = CButtonFileRecord::ListedMagnification(this->m_Display.m_HeightScale);
        AlarmPartFields::TextWidthScale(part) = CButtonFileRecord::ListedMagnification(this->m_Display.m_WidthScale);
    }
};
} // namespace ser410
