// The base of the three screen documents (base, popup, library screen): it turns a screen's editor
// objects into file records before a save, numbers and measures them, writes and reads the figure
// section, the part section, the object entries and the side lists, and after a load has the
// screen-object library build the editor objects again. The kinds write their own header and decide
// the order of the sections. A document serves one request; the host keeps it until the next.
//
// A load reads the whole file into memory first: the records are read through one loading archive in
// file order, while tag and class bytes are looked at in the image without moving it. Every offset
// and count of the file is checked against the file and against the position the archive reached; a
// file that breaks the layout is damaged, the load answers 0 and nothing is handed over.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "CUsedTagSet.h"
#include "Documents/CScreenFileAhead.h"
#include "Documents/CScreenFileImage.h"
#include "Documents/CUsedScriptNumbers.h"
#include "Documents/LinkedGroupPlaces.h"
#include "Documents/LoadedObjectRun.h"
#include "Documents/ScreenDocumentFormat.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Service/IScreenArchiveDocument.h"

class CCrossRefRegistry;
class CCsvFile;
class CFileRecord;
class CObjectGroupItem;
class CObjectGroupList;
class CPartFileRecord;
class ScreenDocumentHost;
class ScreenFileRequest;
class ScreenObjectRecord;
class SelectionListRecord;

class CScreenArchiveDocument : public IScreenArchiveDocument
{
public:
    // The sections of the editor's object list: the figure layer and the part layer.
    static constexpr uint32_t kFigureSection = 0;
    static constexpr uint32_t kPartSection = 1;
    // The formats of a screen's text table.
    static constexpr int kConditionTable = 0;
    static constexpr int kTextTable = 1;
    static constexpr int kDesignTable = 2;
    // The cells every screen's first row starts with: the kind's label and text, the number's.
    static constexpr int kFirstRowCells = 4;

    // construction
    // The format's table makes the records; format 4.70's unless another is given.
    explicit CScreenArchiveDocument(ScreenDocumentHost& host,
                                    const ScreenDocumentFormat& format = Format470Documents());
    ~CScreenArchiveDocument() override;
    CScreenArchiveDocument(const CScreenArchiveDocument&) = delete;
    CScreenArchiveDocument& operator=(const CScreenArchiveDocument&) = delete;

    // overridables, in slot order
    BOOL Save(ScreenFileRequest* request) override = 0;
    // Reads the request's file through the kind's reading and gives the request what it read.
    BOOL Load(ScreenFileRequest* request) override;
    // Only a library screen has a version; the other kinds answer 0.
    BOOL ReadVersion(CString& version, ScreenFileRequest* request) override;
    // A screen's text table below the file's head; a kind without one (the library screen) answers 1
    // and writes nothing.
    BOOL ExportTexts(ScreenFileRequest* request, int passThrough, CCsvFile* csv, int format) override;
    BOOL ImportTexts(ScreenFileRequest* request, int context, CCsvFile* csv, int format) override;

    // the save
    BOOL PrepareSave(ScreenFileRequest* request);
    void AssignPartOffsets(uint32_t offset);
    BOOL CheckDiskSpace();
    void ResetPartObjectNumbers();
    void NumberListEntries();

    // the load
    BOOL PrepareLoad();
    // A kind's reading of its file and what it gives the request afterwards.
    virtual BOOL ReadDocument(CArchive& ar) = 0;
    virtual void ApplyToRequest() = 0;
    void SetCreateMode7(int32_t value) override { m_createMode7 = value; }
    void SetStoreInPlace(int32_t on) override { m_storeInPlace = on != 0; }
    // Creates the editor objects of the loaded records: the figure layer, then the part layer.
    BOOL HandOverObjects() override;
    // After a load of a screen taken over from a screen library: the parts' security groups follow
    // the project's group table; 1 when a number had to be cleared because the table was full.
    BOOL RemapSecurityGroups() override;

    // The uses of the loaded records for the cross references, numbered from object 1: figures while
    // they answer 1, then every part.
    BOOL CollectCrossReferences(CCrossRefRegistry& registry) override;

    // section sizes
    uint32_t GetFigureSectionSize() const;
    uint32_t GetPartSectionSize() const;
    uint32_t GetObjectEntriesSize() const;
    uint32_t GetUsedAddressesSize() const { return m_usedAddresses.GetStoredSize(); }
    uint32_t GetScriptNumbersSize() const { return m_scriptNumbers.GetStoredSize(); }

    // section writers
    void WriteFigureRecords(CArchive& ar);
    void WritePartRecords(CArchive& ar);
    void WriteScriptNumbers(CArchive& ar) { m_scriptNumbers.Serialize(ar); }
    void WriteObjectEntries(CArchive& ar);
    void WriteUsedAddresses(CArchive& ar) { m_usedAddresses.Serialize(ar); }

    // section readers: each answers 1, or 0 for a section that breaks the layout
    BOOL ReadTaggedBlocks(uint32_t offset, CArchive& ar);
    BOOL ReadObjectEntries(uint32_t first, uint32_t end);
    // The part records stand from offset to end, a group marker before its members.
    BOOL ReadPartSection(uint32_t offset, uint32_t end, CArchive& ar);
    BOOL ReadScriptNumbers(CArchive& ar);
    BOOL ReadUsedAddresses(uint32_t offset, CArchive& ar);

    // the text table: the records of the editor's objects, unfilled; the column-title rows of a
    // format with the empty row after them; the object rows, figures first, numbered from 1
    BOOL PrepareTextExport(ScreenFileRequest* request);
    // The first cells of the first row: the screen kind by its text and the screen's number.
    void WriteFirstRowStart(CCsvFile& csv, UINT kindTextId);
    BOOL WriteColumnTitleRows(CCsvFile& csv, int format);
    BOOL ExportFigureTextRows(int passThrough, CCsvFile& csv, int format, int& row);
    BOOL ExportPartTextRows(int passThrough, CCsvFile& csv, int format, int& row);
    BOOL ExportObjectRows(int passThrough, CCsvFile& csv, int format);
    // Reading a table back: each check answers 0 at the first error, which goes to the file's list.
    BOOL CheckFirstRowStart(CCsvFile& csv, UINT kindTextId);
    // No cell holds data from the column on.
    BOOL CheckNothingFrom(CCsvFile& csv, int column);
    // From the first row on: the column titles of the format and the empty row; ends on the first
    // object row.
    BOOL CheckColumnTitleRows(CCsvFile& csv, int format);
    BOOL ImportFigureTextRows(int context, CCsvFile& csv, int format, int& row);
    BOOL ImportPartTextRows(int context, CCsvFile& csv, int format, int& row);
    BOOL ImportObjectRows(int context, CCsvFile& csv, int format);
    // The records read back go to the screen objects.
    int ApplyImportedRecords() override;

    // attributes
    const std::vector<CFileRecord*>& GetFigureRecords() const { return m_figureRecords; }
    const std::vector<CFileRecord*>& GetPartRecords() const { return m_partRecords; }
    const CUsedScriptNumbers& GetScriptNumbers() const { return m_scriptNumbers; }

protected:
    // A save's first step: while it lasts, the file the save writes is made ahead (CScreenFileAhead)
    // for CheckDiskSpace and WriteReplacing; on every way out of the save it ends, an unwritten file
    // removed.
    class SaveFileScope
    {
    public:
        SaveFileScope(CScreenArchiveDocument& document, const CString& path);
        ~SaveFileScope();
        SaveFileScope(const SaveFileScope&) = delete;
        SaveFileScope& operator=(const SaveFileScope&) = delete;

    private:
        CScreenArchiveDocument& m_document;
    };

    CScreenFileReplacement::Placement Placement() const
    {
        return m_storeInPlace ? CScreenFileReplacement::Placement::InPlace : CScreenFileReplacement::Placement::Beside;
    }
    // The stored name: its bytes, then zero bytes up to the next multiple of 4, at least one.
    static uint32_t PaddedNameSize(const CString& name)
    {
        return name.GetLength() - name.GetLength() % 4 + 4;
    }
    static void WritePaddedName(CArchive& ar, const CString& name);
    // Reads a padded name that must end before limit.
    void ReadPaddedName(CArchive& ar, CString& name, uint32_t limit);

    // Writes the file beside the old one through write, and replaces the old one once complete; a
    // file error is shown and answers 0, the old file then stays as it was. Stored in place, the file
    // is written where it stands and removed after a file error.
    BOOL WriteReplacing(const std::function<void(CArchive&)>& write);

    // The load with a reading of the file other than the whole document's.
    BOOL LoadWith(ScreenFileRequest* request, const std::function<BOOL(CArchive&)>& read);
    // Opens the file of m_path (the whole file in memory, the archive over it) and runs a kind's
    // reading. A missing file shows message 212 with its path; any failure of the layout shows the
    // damaged-file message and empties every record list; both answer 0.
    BOOL ReadLoaded(const std::function<BOOL(CArchive&)>& read);
    const CScreenFileImage& Image() const { return m_image; }
    uint32_t ArchivePosition(CArchive& ar);
    // The archive must stand at offset: a file whose sections do not follow their offsets is damaged.
    void ExpectAt(CArchive& ar, uint32_t offset);
    // Reads and drops the bytes up to offset.
    void SkipTo(CArchive& ar, uint32_t offset);
    [[noreturn]] static void ThrowDamaged();
    // The offsets of a header must follow each other in file order and lie in the file.
    void ExpectOrderedOffsets(std::initializer_list<uint32_t> offsets) const;
    // A header word of the script list or the closing word as the ordered-offset check takes it: as it
    // is where the format places them by it, else the record area's start (the load does not use it).
    uint32_t PlacedOffsetOrParts(uint32_t stored, uint32_t partOffset) const
    {
        return m_format.HeaderPlacesScriptList() ? stored : partOffset;
    }
    // A 32-bit separator that must hold its fixed value.
    static void ReadSeparator(CArchive& ar, uint32_t expected);
    // The object entries, the part section, the script numbers and the screen value, as every kind
    // stores them one after the other; the entries end at entriesEnd with a 32-bit 0.
    void ReadPartSections(CArchive& ar, uint32_t partOffset, uint32_t scriptOffset, uint32_t valueOffset,
                          uint32_t entryOffset, uint32_t entriesEnd);
    // The part area of a format without a script list: the records, the words kept after them (two on
    // a base or popup screen), the entries up to entriesEnd.
    void ReadPartAreaWithoutScripts(CArchive& ar, uint32_t partOffset, uint32_t entryOffset, uint32_t entriesEnd,
                                    uint32_t keptWords = 2);
    // The file's last word: 0 where the format stores a script list, else any value.
    void ReadClosingWord(CArchive& ar);
    // The same sections written, from the part records to the entries' terminator.
    void WritePartSections(CArchive& ar);

    static bool IsGroupRecord(const CFileRecord& record);
    static uint16_t GroupMemberCount(const CFileRecord& record);
    // Whether every group of a layer counts no more members than follow it (a nested group one).
    static bool GroupsFitTheirLayer(const std::vector<CFileRecord*>& layer);
    // The index after the last member of the group at index; the layer's size + 1 when the members run
    // past its end.
    static size_t EndOfGroup(const std::vector<CFileRecord*>& layer, size_t index);
    // No group marker of the layer counts more members than the records after it hold.
    static BOOL GroupCountsFit(const std::vector<CFileRecord*>& layer);
    LRESULT Ask(int slot, UINT message, WPARAM wParam, LPARAM lParam);
    // A message text by number, formatted with arg when it takes one, in a box with the icon.
    void ShowMessage(UINT textId, UINT icon, const CString* arg = nullptr);
    uint8_t ColourToCode(uint32_t colour);
    uint32_t CodeToColour(uint8_t code);
    void DeleteRecords();

    ScreenDocumentHost& m_host;
    const ScreenDocumentFormat& m_format;
    ScreenFileRequest* m_request = nullptr;
    std::unique_ptr<SelectionListRecord> m_objects;
    int32_t m_objectCounter = 0;
    int32_t m_documentSize = 0;
    CString m_path;
    int32_t m_createMode7 = 0;
    bool m_storeInPlace = false;
    std::vector<CFileRecord*> m_figureRecords; // null: the end of a group
    std::vector<CFileRecord*> m_partRecords;
    std::vector<ObjectIndexEntry> m_objectEntries;
    CUsedTagSet m_usedAddresses;
    CUsedScriptNumbers m_scriptNumbers;
    int32_t m_numInputCounter = -1;
    int32_t m_chrInputCounter = -1;
    std::optional<bool> m_barGraphsShown; // asked once a load
    LoadedObjectRun m_loadedRun;
    // The last figure area read ended at a shape without a class, before its end marker.
    bool m_figureAreaCutShort = false;

private:
    // The request's objects with their type codes, group markers of linked groups left out; answers
    // the screen-object library's answer.
    LRESULT CollectObjects(ScreenFileRequest* request);
    // the save's steps
    BOOL FilterObjectList();
    BOOL CreateRecords();
    // The record of the group marker at the list index, or the empty entry of a group's end.
    BOOL CreateGroupRecord(int index);
    // The members of a group of members for the editor record's command entries; 1 for another record.
    BOOL CreateGroupMembers(CFileRecord& record, const ScreenObjectRecord* editorRecord);
    void FillRecords();
    // FillRecords; false when a record refused its object, having told the user why.
    bool FillRecordsUnlessRefused();
    void BuildObjectEntries();
    void CollectPartAddresses();
    void CollectScriptNumbers();
    void NumberInputObjects();
    // the load's steps
    BOOL ReadFigureRecord(CArchive& ar, uint32_t position);
    CFileRecord* CreateRecordForEntry(const ObjectIndexEntry& entry);
    // The part group markers that stand at the archive's position, inserted before index.
    void ReadPartGroups(CArchive& ar, size_t& index, uint32_t end);
    // The record at index, read where the entry says; the entry number steps on.
    BOOL ReadEntryRecord(CArchive& ar, size_t index, size_t& entry);
    // A group of members at the archive's position: its head, then as many of the following records as
    // it counts, each of a kind it takes, moved into it; the group stands at index afterwards.
    BOOL ReadMemberGroup(CArchive& ar, uint8_t objectClass, size_t& index, size_t& entry);
    // The objects of one layer: each record, or the group a group record opens with its members.
    void HandOverLayer(uint32_t section);
    // The group whose record stands at index: its members are made, listed as a group in the
    // request's list and in the enclosing group's list, if any, and marked; index ends on the group's last
    // record.
    void MarkLoadedGroup(size_t& index, uint32_t section, CObjectGroupList* parent);
    // The editor record a loaded record's object is made from; null for a kind without one, and for a
    // bar graph on a panel that shows none in its orientation (model 23 in orientation 1 or 3).
    std::unique_ptr<ScreenObjectRecord> LoadedEditorRecord(const CFileRecord& record);
    bool BarGraphsShown();
    // The editor object of a loaded record in the section; its reference, 0 when none was made.
    uint32_t CreateEditorObject(CFileRecord& record, ScreenObjectRecord& editorRecord, uint32_t section);
    // The editor record filled from the loaded record and numbered; the item that asks for its object.
    CObjectGroupItem PrepareEditorObject(CFileRecord& record, ScreenObjectRecord& editorRecord);
    // A made object in the request's list and, for a part, its designs handed over; 0 when it could
    // not be listed.
    uint32_t TakeMadeObject(CFileRecord& record, ScreenObjectRecord& editorRecord, uint32_t section,
                            uint32_t reference);
    // A top-level object waits in the run, which a group or the end of the load has made.
    void QueueEditorObject(CFileRecord& record, std::unique_ptr<ScreenObjectRecord> editorRecord, uint32_t section);
    void MakeLoadedRun();
    // The run's objects one request each, for a library that does not take a screen's objects at once.
    std::vector<uint32_t> MakeOneByOne(std::vector<ObjectPacket>& packets);
    // After a loaded part's object was made: the editor record lists it first and the part's stored
    // design rectangles go to the representation manager.
    void OnPartObjectCreated(CPartFileRecord& part, ScreenObjectRecord& editorRecord, uint32_t reference);
    // A loaded input part without an input number gets the next one of its kind.
    void AssignInputNumbers(const CFileRecord& record, ScreenObjectRecord& editorRecord);
    // The editor record of a text table's object row: rows follow the items of the object list.
    ScreenObjectRecord* EditorRecordOfRow(int row) const;
    // One row of a text table: an object's (kObjectRow) or a group's begin or end, by the record that
    // writes or reads it.
    using TextRowStep = std::function<BOOL(CFileRecord& record, int marker, int row)>;
    static constexpr int kObjectRow = 0;
    static constexpr int kGroupBeginRow = 2;
    static constexpr int kGroupEndRow = 3;
    BOOL WalkTextRows(const std::vector<CFileRecord*>& layer, bool partLayer, int& row,
                      const TextRowStep& step);
    TextRowStep ExportStep(int passThrough, CCsvFile& csv, int format);
    TextRowStep ImportStep(int context, CCsvFile& csv, int format);
    int32_t ModelCode();
    BOOL SavedElsewhere();

    // The groups that link figures and parts, which the screen file cannot store: collected by a
    // save and kept beside its file, read by a load and put back once its objects are made.
    void PlaceLoadedLinkedGroups();

    CScreenFileImage m_image;
    std::unique_ptr<CScreenFileAhead> m_fileAhead; // the file of the save under way
    LinkedGroupPlaces m_linkedGroups;
};
