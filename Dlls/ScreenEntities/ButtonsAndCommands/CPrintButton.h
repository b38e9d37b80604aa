// The print button (type code 526): a touch button with which the panel prints. It writes to no
// device address; the common address is the only address it registers, checks, advances and remaps.
// Its three print options are carried with the record for the panel and never read here.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"

namespace PrintButtonFields
{
using namespace PartEditorFields;
inline uint32_t& PrintVariant(PrintButtonRecord& r) { return r.m_PrintSettings[0]; }
inline uint32_t& PrintMode(PrintButtonRecord& r) { return r.m_PrintSettings[1]; }
inline uint32_t& OptionFlag(PrintButtonRecord& r) { return r.m_PrintSettings[2]; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_InputFlag; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace PrintButtonFields

class CPrintButton : public CRecordPart<PrintButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CPrintButton() = default;
    CPrintButton(int mode, const PrintButtonRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int ApplyRecordSettings(DataRecord* record) override;

protected:
    PartAddressSet AddressSet(PrintButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
};
