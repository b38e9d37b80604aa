// The text tables of format-4.10 screens through requests 1068 and 1069: a popup's title cells read back
// under the label and the font texts they are written with, the font kinds 7 and 8 among them, and a
// table whose rows could not be written answers 0.
#include "ScreenDocuments410Fixture.h"

#include <sstream>
#include <vector>

#include "Contracts/ProjectManager/CsvOptions.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int kConditionTable = 0;
constexpr int kTextTable = 1;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    return lines;
}
} // namespace

class ScreenTextTables410 : public ScreenDocuments410
{
protected:
    LRESULT Exchange(UINT request, ScreenFileRequest& screen, const std::string& file, int category = kTextTable)
    {
        CsvOptions table;
        table.m_Path = m_folder.File(file).c_str();
        table.m_Category = category;
        return SendToSlot(SLOT_SERIALIZER, request, reinterpret_cast<WPARAM>(&table),
                          reinterpret_cast<LPARAM>(&screen));
    }
};

TEST_F(ScreenTextTables410, APopupTitleOfEveryFontKindReadsBackAsItsFont)
{
    // Panel fonts 21 to 28 are of the kinds 1 to 8; the string-resource double answers label 20010 with
    // the words of 20126.
    const char* texts[] = {"T20224", "T20225", "T20226", "T20227", "T20228", "T20229", "T20195", "T20215"};
    for (int kind = 1; kind <= 8; ++kind)
    {
        m_services.m_typeOfFont[20 + kind] = kind;
        m_services.m_fontOfType[kind] = 20 + kind;
    }
    m_boxes.SetDefaultAnswer(IDYES);
    for (int kind = 1; kind <= 8; ++kind)
    {
        ScreenFileRequest request;
        Prepare(request, 1, "unused.scr");
        FillPopup(request);
        request.ScreenFont() = static_cast<uint32_t>(20 + kind);
        ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, request, "popup.csv"), 1) << kind;
        const std::vector<std::string> lines = Lines(TempFolder::Read(m_folder.File("popup.csv")));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], std::string("T20005,T20007,T20008,2,,T20009,T20222,T20126,") + texts[kind - 1] +
                                ",T20011,AB")
            << kind;

        ScreenFileRequest imported;
        Prepare(imported, 1, "unused.scr");
        FillPopup(imported);
        imported.ScreenFont() = 0;
        EXPECT_EQ(Exchange(WM_SER_IMPORT_TEXT_FILE, imported, "popup.csv"), 1) << kind;
        EXPECT_EQ(imported.ScreenFont(), static_cast<uint32_t>(20 + kind)) << kind;
    }
}

// A rectangle whose condition-table row cannot be written.
class UnwritableRectangle : public ::CRectangleFigureFileRecord
{
public:
    BOOL ExportCsvGeneral(ScreenObjectRecord*, int, CCsvFile&, int) override { return FALSE; }
};

IScreenArchiveDocument* NewUnwritableRectangleDocument(ScreenDocumentHost& host, int screenKind)
{
    static const ser410::CRecordFactory records = []
    {
        ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
        factory.SetRow(ser410::RecordFactoryRowOf<UnwritableRectangle, RectangleFigureRecord>());
        return factory;
    }();
    static const ser410::ScreenDocumentFormat410 format(records);
    return ser410::NewScreenDocumentOf(format, host, screenKind);
}

TEST_F(ScreenTextTables410, ATableWithARowThatCouldNotBeWrittenAnswersZero)
{
    m_boxes.SetDefaultAnswer(IDYES);
    ScreenFileRequest request;
    Prepare(request, 0, "unused.scr");
    FillBase(request);
    request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_RECTANGLE, "R", 10, 20), 0, CString()),
                               0, -1);
    m_window.SetDocumentFactory(&NewRectangleDocument);
    ASSERT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, request, "base.csv", kConditionTable), 1);
    m_window.SetDocumentFactory(&NewUnwritableRectangleDocument);
    EXPECT_EQ(Exchange(WM_SER_EXPORT_TEXT_FILE, request, "base.csv", kConditionTable), 0);
}
