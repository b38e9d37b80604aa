// What a format gives its screen documents: the file records they make (by type code, from a stored
// figure's bytes, from a part index entry, the group markers and the multi-object parts), the editor
// records of the type codes, and the few rules of a format's save. The sections, offsets and checks of
// the documents are the same in every format that shares them; only this table differs.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CodeTextTable.h"
#include "Documents/ScreenHeader.h"

class CFileRecord;
class ScreenObjectRecord;
struct FormatProfile;
struct ObjectIndexEntry;
struct SerializerSeries;

// What a library screen stores after its head where formats differ: the security groups (their offset,
// the third word after the name, and their table after the pictures); the pictures' names with the
// extension of their kind; and the second word after the name as the picture list's offset + 4 + each
// picture's name length + 3, a value no reader follows (else the offset after the list).
struct LibraryScreenLayout
{
    bool securityGroups = true;
    bool pictureExtensions = true;
    bool afterPicturesCountsNames = false;
};

class ScreenDocumentFormat
{
public:
    virtual ~ScreenDocumentFormat() = default;

    // A new file record of the type code told the screen kind; null when the format stores no record
    // of that code. The caller owns what these answer.
    virtual CFileRecord* CreateRecord(int32_t typeCode, int32_t screenKind) const = 0;
    virtual ScreenObjectRecord* CreateEditorRecord(int32_t typeCode) const = 0;
    // Whether a save stores a screen's object of the type code as a part of its own; a format may
    // read a kind it never writes at the screen's top level.
    virtual bool SavesTopLevelKind(int32_t) const { return true; }
    // The group marker of a section: 0 the figure area, 1 the part area.
    virtual CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const = 0;
    // The figure area's record of a tag byte, shape code (byte 1) and byte 20, which is looked at only
    // for the shape codes ShapeHasSubKind names; null for a combination without a record class.
    virtual bool ShapeHasSubKind(uint8_t shapeCode) const = 0;
    virtual CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                            int32_t screenKind) const = 0;
    // The part record an index entry names; kindPart holds the kind part's bytes b, b + 1, b + 2.
    virtual CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                             int32_t screenKind) const = 0;
    // The multi-object part of a stored object class (110 the multi button, 111 the multi-function
    // command), null for another class.
    virtual CFileRecord* CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const = 0;
    // The figure layer holds the type codes 0 to 14.
    static bool IsFigureTypeCode(int32_t typeCode) { return typeCode >= 0 && typeCode <= 14; }

    // The build whose rows the documents and their records follow where a format or a series stores a
    // field its own way (its switches, its series row); the records the table makes are told it.
    virtual const FormatProfile& Profile() const = 0;

    // Rules of the save: whether the model and the target project take operations out of the list
    // before the records are made, whether the keys that save the project (65474, 65475) are taken out
    // while a screen goes to another project, whether the list so filtered is handed back to the
    // editor's screen then, and whether linked screens' positions are scaled for the panel.
    virtual bool FiltersOperationsByModel() const = 0;
    virtual bool RemovesSaveKeys() const = 0;
    virtual bool HandsFilteredListBack() const = 0;
    virtual bool ScalesLinkedScreens() const = 0;
    // The popup header's byte 9: the bit of each of the request's five popup flags (kUnstoredFlag for
    // a flag the format does not keep); whether the header keeps the popup mode and the percentage
    // (bytes 53 and 54), the mode deciding whether the fifth flag is stored; and whether byte 54 keeps
    // the one-shot flag instead, a popup mode 1 saved as that flag.
    static constexpr uint8_t kUnstoredFlag = 0xFF;
    virtual const uint8_t* PopupFlagBits() const = 0;
    virtual bool StoresPopupMode() const = 0;
    virtual bool StoresOneShotByte() const { return false; }
    // Whether byte 53 is the number the percentage text starts with before its last "%"
    // (CPopupScreenArchiveDocument::LeadingPercentageOf), else the digits right before that "%".
    virtual bool PercentageFromTextStart() const { return false; }
    // Whether a save writes the screen's file. Without it (format 2.60, whose screens are saved in the
    // current format alone) the save makes and numbers the records as one that writes, but opens no file
    // and leaves the screen's file as it was.
    virtual bool StoresScreenData() const { return true; }
    // Whether a screen's text table whose object row failed answers 0; otherwise the export answers
    // what its preparation answered.
    virtual bool TextExportTellsFailedRows() const = 0;
    // The popup title's cells of a text table: the label of the title-source cell as written and as
    // read back, and the texts of the title font's types.
    virtual UINT PopupTitleSourceLabel(bool reading) const = 0;
    virtual const CodeTextTable& PopupTitleFontTexts() const = 0;
    // The bytes of a base or popup screen's header that its file holds (the later ones stay as a new
    // header has them), and the highest input order a header keeps (another is stored and read as 0).
    virtual uint32_t HeadLength() const { return sizeof(ScreenHeader); }
    virtual uint32_t HighestInputOrder() const { return 2; }
    virtual LibraryScreenLayout LibraryLayout() const { return {}; }
    // The highest security group number the part records of a screen kind hold.
    virtual uint32_t HighestSecurityGroup(int32_t screenKind) const = 0;
    // Whether a screen taken over from a library clears a group number the library names no group by
    // (else the number stays as stored).
    virtual bool ClearsUnknownSecurityGroups() const { return false; }
    // Whether a base screen's linked-screen table is read whatever its size: its whole 8-byte entries,
    // any number of them, the bytes up to the part area skipped (else it holds one to six entries and
    // its word 0 ends it right before the part area).
    virtual bool ReadsScreenTableOfAnySize() const { return false; }
    // The most entries a linked-screen table read whatever its size may hold (format 2.40: six, on
    // base and library screens); a table of more makes the file damaged. 0: any number.
    virtual uint32_t MostScreenTableEntries() const { return 0; }
    // Whether the part area is followed by the script list and the screen value, the object table and
    // the file each end in a zero word and a header's first byte is its kind mark. Without it (format
    // 2.30) the part area ends in two words a load passes over, the object table holds whole entries up
    // to the trailing area, the file's last word may hold any value, and neither the header's script
    // and value offsets nor its first byte are looked at.
    virtual bool StoresScriptList() const { return true; }
    // Whether the object table of a file with the script list always ends in its zero word (format 2.60:
    // it may, or its whole entries may reach the closing block, which the load then passes over unread).
    virtual bool ObjectTableEndsInZeroWord() const { return true; }
    // Whether the header's words at 28 and 32 place the script list and the closing word (format 2.60:
    // the load does not use them, both are read where the record area ends).
    virtual bool HeaderPlacesScriptList() const { return true; }
    // The figure area of format 2.00: a byte that opens no record is stepped over, and a shape record
    // (tag 2) of a shape without a class ends the area, the figures before it kept (the caller goes on
    // at the area's end marker). Elsewhere both make the file damaged.
    virtual bool SkipsUnknownFigureTags() const { return false; }
    virtual bool EndsFiguresAtUnknownShape() const { return false; }
    // Whether a part record must stand at the offset of its object entry's first half (else the records
    // follow each other in entry order and the entry's offsets only point into them).
    virtual bool EntriesPlaceRecords() const { return true; }
    // Whether a loaded group's members are marked with the screen-object library's first mark message
    // (1050) rather than its second (1085), which the later formats send; both run the same handler.
    virtual bool MarksGroupsWithFirstMessage() const { return false; }
};

// The format-4.70 table of a series (Format470/ScreenDocumentFormat470.cpp; without a series, the Seva
// one) and the format-4.50 table of a series (Format450/Documents/ScreenDocumentFormat450.cpp, library
// Serialization450).
const ScreenDocumentFormat& Format470Documents();
const ScreenDocumentFormat& Format470Documents(const SerializerSeries& series);
const ScreenDocumentFormat& Format450Documents(const SerializerSeries& series);
