#include "ScreenDocuments410Fixture.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/CRectangleFigureFileRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Format410/Serializer410Builds.h"
#include "SlotTable.h"

namespace golden410
{
namespace
{
constexpr uint32_t kFigureEnd = 0xFFFFFFFF;

// The areas every kind stores after the part area: the script use list of no script, the separator,
// the part index of no entry and its mark.
void ScriptsSeparatorAndIndex(ExpectedBytes& bytes)
{
    bytes.U32(0xFFFFFFFF);
    bytes.U16(0).U16(0xFFFF);
    bytes.U32(0);
}

} // namespace

std::string FigureGroup(int16_t x, int16_t y, int16_t width, int16_t height, uint16_t members)
{
    return ExpectedBytes().U8(4).U8(0).U8(0).U8(0).I16(x).I16(y).I16(width).I16(height).U16(members).U16(0).Bytes();
}

std::string PartGroup(int16_t members, const std::string& name)
{
    return ExpectedBytes().U8(0).U8(100).I16(members).U32(0).U32(0).PaddedText(name).Bytes();
}

std::string BaseScreen(const std::string& figureArea, const std::string& partArea)
{
    const uint32_t figure = 56 + 8;
    const uint32_t table = figure + static_cast<uint32_t>(figureArea.size()) + 4, part = table + 8 + 4;
    const uint32_t script = part + static_cast<uint32_t>(partArea.size()), separator = script + 4;
    const uint32_t index = separator + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(3).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(separator).U32(index).U32(0).U32(tags);
    bytes.U32(0).U8(0x03).U8(0).U8(0).U8(0);
    bytes.PaddedText("MAIN");
    bytes.Raw(figureArea).U32(kFigureEnd);
    bytes.I16(3).U16(0).I16(0).I16(0).U32(0); // the screen's own placement entry and the mark
    bytes.Raw(partArea);
    ScriptsSeparatorAndIndex(bytes);
    bytes.U32(0); // no used tag references, the end mark
    return bytes.Bytes();
}

std::string PopupScreen(uint8_t flags)
{
    const uint32_t figure = 56 + 4, part = figure + 4, script = part, separator = script + 4;
    const uint32_t index = separator + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(2).I16(200).I16(100).U8(0).U8(flags).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(separator).U32(index).U32(0).U32(tags);
    bytes.U8(4).U8(0).I16(0).U32(0);
    bytes.PaddedText("AB");
    bytes.U32(kFigureEnd);
    ScriptsSeparatorAndIndex(bytes);
    bytes.U32(0);
    return bytes.Bytes();
}

std::string LibraryScreen()
{
    const uint32_t figure = 68 + 4, table = figure + 4, part = table + 4, script = part;
    const uint32_t separator = script + 4, index = separator + 4, mark = index + 4;
    const uint32_t pictures = mark + 4, afterPictures = pictures + 4, groups = afterPictures + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U16(0).I16(1);
    bytes.U32(figure).U32(table).U8(0x10).U8(0x00).U8(0x04).U8(0);
    bytes.U32(part).U32(script).U32(separator).U32(index).U16(0xFFFF).U16(0).U32(mark).U32(0);
    bytes.PaddedText("LIB1");
    bytes.U32(pictures).U32(afterPictures).U32(groups);
    bytes.U32(kFigureEnd);
    bytes.U32(0); // no placement entries, the mark
    ScriptsSeparatorAndIndex(bytes);
    bytes.U32(0); // the mark after the index mark
    bytes.U32(0); // no pictures, the mark
    bytes.U32(0);
    bytes.U32(0); // no security groups
    return bytes.Bytes();
}
} // namespace golden410

namespace
{
const ser410::ScreenDocumentFormat410& RectangleFormat()
{
    static const ser410::CRecordFactory records = []
    {
        ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
        factory.SetRow(ser410::RecordFactoryRowOf<::CRectangleFigureFileRecord, RectangleFigureRecord>());
        return factory;
    }();
    static const ser410::ScreenDocumentFormat410 format(records);
    return format;
}
} // namespace

IScreenArchiveDocument* NewRectangleDocument(ScreenDocumentHost& host, int screenKind)
{
    return ser410::NewScreenDocumentOf(RectangleFormat(), host, screenKind);
}

ScreenDocuments410::ScreenDocuments410() : m_window(ser410::Rask410Build())
{
    m_services.m_formatVersion = 4.10f;
    m_services.m_fontOfType[4] = 12;
    m_services.m_typeOfFont[12] = 4;
    m_pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                         { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
    m_users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                      { return message == WM_UM_SCREEN_SAVED || message == WM_SEC_TAKE_SCREEN_GROUPS; });
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    m_window.SetDocumentFactory(&ser410::NewScreenDocument);
    EXPECT_EQ(m_window.Initialize(), 1);
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
}

ScreenDocuments410::~ScreenDocuments410()
{
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    m_window.DestroyWindow();
}

LRESULT ScreenDocuments410::Save(ScreenFileRequest* request)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(request));
}

LRESULT ScreenDocuments410::Load(ScreenFileRequest* request, WPARAM mode)
{
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, mode, reinterpret_cast<LPARAM>(request));
}

void ScreenDocuments410::Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file)
{
    request.m_ScreenKind = kind;
    request.m_FilePath = m_folder.File(file).c_str();
    request.OwnerScreenKey() = 0x0042;
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
}

void ScreenDocuments410::FillBase(ScreenFileRequest& request)
{
    request.ScreenName() = "MAIN";
    request.m_ScreenNumber = 3;
    request.m_Width = 320;
    request.m_Height = 240;
    request.m_BackgroundColor = 0x050505;
    request.ScreenOptionByte() = 0x21;
    request.SecondScreenOptionByte() = 0x03;
    request.InputOrder() = 1;
    request.OwnIndex() = 0;
}

void ScreenDocuments410::FillPopup(ScreenFileRequest& request)
{
    request.ScreenName() = "AB";
    request.m_ScreenNumber = 2;
    request.m_Width = 200;
    request.m_Height = 100;
    request.m_BackgroundColor = 0x090909;
    request.ScreenFont() = 12;
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        request.PopupOptionFlag(flag) = 1;
}

void ScreenDocuments410::FillLibrary(ScreenFileRequest& request)
{
    request.ScreenName() = "LIB1";
    request.m_ScreenNumber = 4;
    request.m_Width = 640;
    request.m_Height = 480;
    request.m_BackgroundColor = 0x050505;
    request.InputOrder() = 1;
}
