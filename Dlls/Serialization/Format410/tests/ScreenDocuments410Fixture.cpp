/*
 * Sets up the 4.10 serializer window among doubles of its neighbours and sends it save and load
 * requests the way other components do, through the slot table. The constructor scripts the
 * doubles, registers them and then starts the window; the destructor takes the window out of its
 * slot again. A test calls Prepare for the kind, path and layers, then the Fill method of that
 * kind, whose values have to agree with the golden bytes. A second document factory swaps the
 * rectangle's record class.
 */
#include "ScreenDocuments410Fixture.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Records/CRecordFactory.h"
#include "Records/Figures/CRectangleFigureFileRecord.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Format410/Serializer410Builds.h"
#include "SlotTable.h"

namespace
{
const ser410::ScreenDocumentFormat410& RectangleFormat()
{
    // Both statics are built once, on the first call. The table comes first because the format is
    // made from it, and it is also destroyed after the format.
    static const ser410::CRecordFactory records = []
    {
        // A copy, so the new rectangle row does not reach the shared 4.10 table that other tests
        // use.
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
    // The two maps have to mirror each other: type 4 gives font 12 and font 12 gives type 4.
    // FillPopup uses this font.
    m_services.m_fontOfType[4] = 12;
    m_services.m_typeOfFont[12] = 4;
    // The comparison becomes the answer: 1 for these two messages, 0 for others.
    m_pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                         { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
    m_users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                      { return message == WM_UM_SCREEN_SAVED || message == WM_SEC_TAKE_SCREEN_GROUPS; });
    m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    m_window.SetDocumentFactory(&ser410::NewScreenDocument);
    EXPECT_EQ(m_window.Initialize(), 1);
    // Comes after Initialize, because GetSafeHwnd gives null as long as no window exists.
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
}

ScreenDocuments410::~ScreenDocuments410()
{
    // The slot is emptied first, so that no message can be sent to a destroyed window.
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
    // With all five flags set the popup's option bits are 0x01 + 0x08 + 0x04 + 0x02 + 0x10 = 0x1F,
    // the value given to the popup golden.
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
