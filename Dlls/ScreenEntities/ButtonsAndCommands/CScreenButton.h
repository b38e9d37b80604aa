// The screen button (type code 503): a touch button that changes to another screen or opens a popup.
// Its addresses are the screen-number address, the two extra addresses and the common address; for
// the popup kinds (2 and 4) it announces its link to the editor of its own screen while it stands
// there, and moves the announcement with every record change; kind 2 also keeps a child object that
// outlines the popup screen where it will appear.
#pragma once
#include "Composites/CPopupScreenLink.h"
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

namespace ScreenButtonFields
{
using namespace PartEditorFields;
inline uint32_t& ScreenKind(ScreenButtonRecord& r) { return r.m_ScreenAction; }
inline uint16_t& ScreenNumber(ScreenButtonRecord& r) { return r.ScreenButtonRecord::m_ScreenNumber; }
inline int16_t Left(const ScreenButtonRecord& r) { return static_cast<int16_t>(r.ScreenButtonRecord::m_Left); }
inline int16_t Top(const ScreenButtonRecord& r) { return static_cast<int16_t>(r.ScreenButtonRecord::m_Top); }
inline uint32_t& NumberAddress(ScreenButtonRecord& r) { return r.m_AddressA; }
inline uint32_t& NumberFromAddress(ScreenButtonRecord& r) { return r.m_UseAddressA; }
inline uint32_t& ExtraAddressesUsed(ScreenButtonRecord& r) { return r.m_UseAddressesB; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_InputFlag; }
} // namespace ScreenButtonFields

class CScreenButton : public CRecordPart<ScreenButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CScreenButton() = default;
    CScreenButton(int mode, const ScreenButtonRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SetRecord(DataRecord* record) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;

    // Kind 2 shows its popup screen as a child object.
    const ChildObjectRecord& ChildObject() const { return m_link.ChildObject(); }

protected:
    PartAddressSet AddressSet(ScreenButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void CheckAfterConditions(ObjectListsRecord& check, int32_t& problem) override;

private:
    static PopupLinkState LinkState(ScreenButtonRecord& record);

    CPopupScreenLink m_link;
};
