// The screen command (type code 523): changes to a screen given by number or read from an address
// when its condition fires. For the popup kinds it keeps its screen's editor informed of its popup
// link, and for kind 2 a child object outlining the popup screen, as the screen button does.
#pragma once
#include "ButtonsAndCommands/CCommandPart.h"
#include "Composites/CPopupScreenLink.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ScreenCommandFields
{
inline uint32_t& ScreenKind(ScreenCommandRecord& r) { return r.m_ScreenAction; }
inline uint16_t& ScreenNumber(ScreenCommandRecord& r) { return r.m_ScreenNumber; }
inline uint16_t& Left(ScreenCommandRecord& r) { return r.m_Left; }
inline uint16_t& Top(ScreenCommandRecord& r) { return r.m_Top; }
inline uint32_t& NumberAddress(ScreenCommandRecord& r) { return r.m_AddressA; }
inline uint32_t& NumberFromAddress(ScreenCommandRecord& r) { return r.m_UseAddressA; }
inline uint32_t& ExtraAddressesUsed(ScreenCommandRecord& r) { return r.m_UseAddressesB; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
} // namespace ScreenCommandFields

class CScreenCommand : public CCommandPart<ScreenCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CScreenCommand() = default;
    CScreenCommand(int mode, const ScreenCommandRecord& record) { Build(mode, record); }

    const ChildObjectRecord& ChildObject() const { return m_link.ChildObject(); }

    // overridables
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;

protected:
    PartAddressSet AddressSet(ScreenCommandRecord& record) override;
    PartAddressSet CopiedAddressSet(ScreenCommandRecord& record, bool validating) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming) override;
    void CheckCondition(ObjectListsRecord& check, int32_t& problem) override;
    bool ChecksConditionFirst() const override { return true; }
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
    void OnRecordChanged(ScreenCommandRecord& old) override;

private:
    PopupLinkState LinkState(ScreenCommandRecord& record) const;
    bool NamesScreenByNumber()
    {
        return ScreenCommandFields::ScreenKind(m_record) >= 1 &&
               ScreenCommandFields::ScreenKind(m_record) <= 3;
    }

    CPopupScreenLink m_link;
};
