#include "BenchProjectGenerator.h"

#include <iterator>
#include <memory>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ComponentSlotTable.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"

namespace
{
// The kinds whose complex design keeps one area a component (the potentiometer, the trend chart, the
// selector switch) are left out: their stored areas come from the layout the screen-object library
// builds while a part is placed, and the generator places no part through it.
const int32_t kPartKinds[] = {TYPE_NUM_DISPLAY,     TYPE_NUM_INPUT,      TYPE_CHR_INPUT,    TYPE_KEY_BUTTON,
                              TYPE_SCREEN_BUTTON,   TYPE_SCREEN_COMMAND, TYPE_PIE_CHART,    TYPE_WORD_COMMAND,
                              TYPE_WORD_BUTTON,     TYPE_PRINT_BUTTON,   TYPE_TIMER,        TYPE_MESSAGE_DISPLAY,
                              TYPE_MESSAGE_SWITCH,  TYPE_METER,          TYPE_CALENDAR,     TYPE_MULTI_LAMP};
const ObjectGroupLayout kObjectLayout = {2, 0, 100, 1, 100, 99}; // figures, parts

// The parts of every screen, by reference, as the screen-object library keeps them while a screen is
// saved: the serializer asks for their type codes and records. A part is placed as the editor places
// one: its kind's defaults (the design among them) from the installed screen-object library, a
// position on the screen's grid and a size.
class PartRecords
{
public:
    explicit PartRecords(size_t parts) : m_objectLibrary(GetSlotWindow(SLOT_SCREEN_ENTITIES))
    {
        m_parts.reserve(parts);
        m_window.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return Answer(message, lParam); });
    }
    HWND Handle() const { return m_window.Handle(); }

    uint32_t Add(int index)
    {
        FigureRecord part;
        part.m_TypeCode = kPartKinds[index % std::size(kPartKinds)];
        part.m_ObjectName.Format("Part%d", index);
        part.m_StartPoint = CPoint(index % 10 * kCellWidth, index / 10 * kCellHeight);
        part.m_EndPoint = CPoint(part.m_StartPoint.x + kCellWidth - 2, part.m_StartPoint.y + kCellHeight - 2);
        m_parts.push_back(part);
        return kFirstReference + static_cast<uint32_t>(m_parts.size() - 1);
    }

private:
    LRESULT Answer(UINT message, LPARAM lParam)
    {
        if (message == WM_SE_SAVE_STATE || message == WM_SE_MARK_OBJECTS_2)
            return 1;
        if (message != WM_SE_GET_TYPE_CODES && message != WM_SE_GET_RECORD_OF_ITEM)
            return 0;
        auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
        for (int i = 0; i < list.m_Objects.GetItemCount(); ++i)
        {
            const uint32_t reference = list.m_Objects.GetObjectReference(i);
            if (reference < kFirstReference || reference - kFirstReference >= m_parts.size())
                continue;
            const FigureRecord& part = m_parts[reference - kFirstReference];
            if (message == WM_SE_GET_TYPE_CODES)
                list.m_Values.SetAt(i, static_cast<DWORD>(part.m_TypeCode));
            else if (auto* record = static_cast<FigureRecord*>(list.m_Records.GetAt(i)))
            {
                ::SendMessageA(m_objectLibrary, WM_SE_GET_KIND_DEFAULTS, static_cast<WPARAM>(part.m_TypeCode),
                               reinterpret_cast<LPARAM>(record));
                record->FigureRecord::CopyFrom(part);
            }
        }
        return 1;
    }

    static constexpr uint32_t kFirstReference = 0x1001;
    static constexpr int kCellWidth = 30;  // ten parts a row on a 320-pixel screen
    static constexpr int kCellHeight = 22; // ten rows on a 240-pixel screen
    HWND m_objectLibrary;
    RecordingWindow m_window;
    std::vector<FigureRecord> m_parts;
};

// Holds a slot for the generator's window and gives it back to its owner afterwards.
class BorrowedSlot
{
public:
    BorrowedSlot(ComponentSlotTable& table, int slot, HWND window)
        : m_table(table), m_slot(slot), m_owner(GetSlotWindow(slot))
    {
        m_table.RegisterSlot(m_slot, window);
    }
    ~BorrowedSlot() { m_table.RegisterSlot(m_slot, m_owner); }
    BorrowedSlot(const BorrowedSlot&) = delete;
    BorrowedSlot& operator=(const BorrowedSlot&) = delete;

private:
    ComponentSlotTable& m_table;
    int m_slot;
    HWND m_owner;
};

CString DatabaseText(UINT message, WPARAM wParam)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, message, wParam, reinterpret_cast<LPARAM>(&text));
    return text;
}

int Failed(LRESULT answer)
{
    return answer == 1 ? 0 : 1;
}
} // namespace

int BenchProjectGenerator::Generate(int screens)
{
    PartRecords parts(static_cast<size_t>(screens) * kPartsPerScreen);
    RecordingWindow project(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_PROJECT_FOLDER || message == WM_PM_GET_PROJECT_FILE_FOLDER)
                *reinterpret_cast<CString*>(lParam) = m_settings.m_ProjectFolder;
            else if (message == WM_PM_GET_PROJECT_NAME)
                *reinterpret_cast<CString*>(lParam) = m_settings.m_ProjectName;
            else if (message == WM_PM_GET_PROJECT_SETTINGS)
                *reinterpret_cast<ProjectSettings*>(lParam) = m_settings;
            else
                return 0;
            return 1;
        });
    BorrowedSlot partsSlot(m_table, SLOT_SCREEN_ENTITIES, parts.Handle());
    BorrowedSlot projectSlot(m_table, SLOT_PROJECT_MANAGER, project.Handle());
    const CString extension = DatabaseText(WM_PDB_GET_SCREEN_EXTENSION, 0);
    CScreenIndexRecord list;
    int failures = 0;
    for (int kind = 0; kind < 2; ++kind)
    {
        const CString prefix = DatabaseText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind));
        list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        // Three base screens to every popup screen; the popups are numbered on after the base screens,
        // so that no two screens share a file whatever prefixes the kinds have.
        const int first = kind == 0 ? 1 : screens - screens / 4 + 1;
        const int last = kind == 0 ? screens - screens / 4 : screens;
        for (int number = first; number <= last; ++number)
        {
            auto screen = std::make_unique<ScreenFileRequest>();
            screen->m_Objects.SetLayout(kObjectLayout);
            screen->m_ScreenKind = kind;
            screen->m_ScreenNumber = number;
            screen->ScreenName().Format("Screen %d", number);
            screen->m_Width = 320;
            screen->m_Height = 240;
            screen->m_FileName.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), number,
                                      static_cast<LPCSTR>(extension));
            screen->m_FilePath = m_settings.m_ProjectFolder + screen->m_FileName;
            for (int part = 0; part < kPartsPerScreen; ++part)
                screen->m_Objects.InsertAt(new CObjectGroupItem(parts.Add(part), 0, CString()), 1, -1);
            failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0,
                                          reinterpret_cast<LPARAM>(screen.get())));
            list.AddScreen(screen.release());
        }
    }
    list.m_Total = static_cast<uint32_t>(list.GetCount());
    CString folder = m_settings.m_ProjectFolder;
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE,
                                  reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&list)));
    ProjectSettingsBundle bundle;
    bundle.m_Settings = m_settings;
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0,
                                  reinterpret_cast<LPARAM>(&bundle.m_Settings)));
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0,
                                  reinterpret_cast<LPARAM>(&bundle)));
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, 0, 0));
    // The side files every saved project has (logging and movie settings, representation data, scripts,
    // recipe settings with no recipe in use), which an open reads.
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0,
                                  reinterpret_cast<LPARAM>(&bundle)));
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_DB_BINARY, 0,
                                  reinterpret_cast<LPARAM>(&bundle)));
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, 0, 0));
    failures += Failed(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0));
    CRecipeSettings recipes;
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0,
                                  reinterpret_cast<LPARAM>(&recipes)));
    return failures;
}
