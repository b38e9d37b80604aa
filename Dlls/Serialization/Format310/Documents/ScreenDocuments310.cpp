/*
 * Chooses the records a 3.10 screen document makes wherever that differs from 3.30, and passes the
 * remaining cases to the 3.30 base. A stored index entry is turned into a type code first and into
 * a record after that, so types without a 3.10 row are swapped or ruled out here.
 */
#include "Format310/Documents/ScreenDocuments310.h"

#include "Format270/Records/CPartGroupFileRecord.h"
#include "Format310/Records/RecordFactory310.h"
#include "Format410/Records/CRecordFactory.h"
#include "Format470/ScreenRecordClasses.h"
#include "FormatProfile.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser310
{
namespace
{
// Bit 4 of the kind part's first byte marks a bit operation.
constexpr uint8_t kBitOperationFlag = 0x10;
constexpr uint8_t kCommandClass = 2;
} // namespace

CFileRecord* ScreenDocumentFormat310::CreateGroupMarker(int section, int32_t screenKind) const
{
    if (section == ser410::kFigureSection)
        return ScreenDocumentFormat330::CreateGroupMarker(section, screenKind);
    // Outside the figure section the caller gets a new marker, which has its screen kind before it
    // goes through Told().
    CFileRecord* marker = new ser270::CPartGroupFileRecord;
    marker->SetScreenKind(screenKind);
    return Told(marker);
}

CFileRecord* ScreenDocumentFormat310::CreateRecordForKind(const ObjectIndexEntry& entry,
                                                          const uint8_t kindPart[3], int32_t screenKind) const
{
    const uint8_t entryClass = entry.m_Family.m_Category;
    const int32_t typeCode = ser410::CRecordFactory::PartTypeCode(entryClass, entry.m_Class.m_Category, kindPart);
    // The key command has no row in the 3.10 table, so its type is replaced before a record is
    // requested: a first byte of 0x30 has bit 4 set and gives the bit command, 0x20 gives the word
    // command.
    if (entryClass == kCommandClass && typeCode == TYPE_KEY_COMMAND)
        return CreateRecord((kindPart[0] & kBitOperationFlag) != 0 ? TYPE_BIT_COMMAND : TYPE_WORD_COMMAND,
                            screenKind);
    return ScreenDocumentFormat330::CreateRecordForKind(entry, kindPart, screenKind);
}

bool ScreenDocumentFormat310::SavesTopLevelKind(int32_t typeCode) const
{
    return typeCode != TYPE_MULTI_BUTTON && typeCode != TYPE_MULTI_FUNCTION_COMMAND &&
           ScreenDocumentFormat330::SavesTopLevelKind(typeCode);
}

template <const FormatProfile& kProfile> const ScreenDocumentFormat310& ScreenDocumentFormat310::Of()
{
    // One object per profile, built on the first call and shared by reference afterwards.
    static const ScreenDocumentFormat310 format(Format310Records(), kProfile);
    return format;
}

// The template's body is visible only in this file, so a further profile needs its own line here
// to link.
template const ScreenDocumentFormat310& ScreenDocumentFormat310::Of<kTavo310Profile>();
template const ScreenDocumentFormat310& ScreenDocumentFormat310::Of<kLobi310Profile>();
template const ScreenDocumentFormat310& ScreenDocumentFormat310::Of<kMivo310Profile>();
template const ScreenDocumentFormat310& ScreenDocumentFormat310::Of<kBrax310Profile>();
template const ScreenDocumentFormat310& ScreenDocumentFormat310::Of<kCimo310Profile>();
} // namespace ser310
