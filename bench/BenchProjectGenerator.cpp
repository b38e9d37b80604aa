#include "BenchProjectGenerator.h"

#include "ProjectManagerSeries.h"
#include "SevaProjectManagerSeries.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "ComponentSlotTable.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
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
constexpr uint32_t kFigureSection = 0;
constexpr uint32_t kPartSection = 1;
constexpr int kCellWidth = 30;  // the benchmark's screens: ten parts a row on a 320-pixel screen
constexpr int kCellHeight = 22; // and ten rows on a 240-pixel one
constexpr int kBenchWidth = 320;
constexpr int kBenchHeight = 240;

CRect Box(int left, int top, int width, int height)
{
    return CRect(left, top, left + width, top + height);
}

bool IsFigure(int32_t typeCode)
{
    return typeCode >= TYPE_LINE && typeCode <= TYPE_PICTURE;
}

// The corner count of each fixed polygon kind.
const struct
{
    int32_t typeCode;
    int corners;
} kFixedPolygonCorners[] = {
    {TYPE_TRIANGLE, 3}, {TYPE_DIAMOND, 4}, {TYPE_PENTAGON, 5}, {TYPE_HEXAGON, 6}, {TYPE_OCTAGON, 8},
};

int FixedPolygonCorners(int32_t typeCode)
{
    for (const auto& kind : kFixedPolygonCorners)
        if (kind.typeCode == typeCode)
            return kind.corners;
    return 0;
}

// A fixed polygon as the editor places one: its box made square with the smaller side at the top-left
// corner, the regular polygon of its corner count inscribed, the first corner at the top centre and
// the others turning left.
void PlaceFixedPolygon(int corners, const CRect& box, MultiPointFigureRecord& record)
{
    constexpr double kFullTurn = 6.283185307179586; // radians
    const int side = std::min(box.Width(), box.Height());
    record.m_StartPoint = box.TopLeft();
    record.m_EndPoint = CPoint(box.left + side, box.top + side);
    const double radius = side / 2.0;
    const double centreX = box.left + radius, centreY = box.top + radius;
    record.m_Vertices.RemoveAll();
    for (int i = 0; i < corners; ++i)
    {
        const double angle = kFullTurn * i / corners;
        record.m_Vertices.Add(CPoint(static_cast<int>(std::lround(centreX - radius * std::sin(angle))),
                                     static_cast<int>(std::lround(centreY - radius * std::cos(angle)))));
    }
    record.m_VertexCount = static_cast<uint32_t>(corners);
}

// The free-form point lists: a triangle standing in the box, the polyline with one more vertex.
void DrawFreeForm(int32_t typeCode, const CRect& box, MultiPointFigureRecord& record)
{
    const CPoint middle = box.CenterPoint();
    record.m_Vertices.RemoveAll();
    record.m_Vertices.Add(CPoint(box.left, box.bottom));
    record.m_Vertices.Add(CPoint(middle.x, box.top));
    record.m_Vertices.Add(CPoint(box.right, box.bottom));
    if (typeCode == TYPE_POLYLINE)
        record.m_Vertices.Add(CPoint(box.right, box.top));
    record.m_VertexCount = static_cast<uint32_t>(record.m_Vertices.GetSize());
}

// What a figure holds beyond its box, as the editor leaves it after drawing one in its box.
void FillFigure(int32_t typeCode, const CRect& box, FigureRecord& record)
{
    if (auto* coloured = dynamic_cast<ColouredFigureRecord*>(&record))
    {
        coloured->m_LineColour = RGB(0, 0, 160);
        coloured->m_LineWidth = 2;
        coloured->m_FillPattern = typeCode == TYPE_PAINT_FILL ? 1 : 2;
        coloured->m_SecondColour = RGB(200, 220, 255);
    }
    if (auto* points = dynamic_cast<MultiPointFigureRecord*>(&record))
    {
        // A fixed polygon's record holds exactly its corners: fewer would leave the serializer
        // corners to make up.
        const int corners = FixedPolygonCorners(typeCode);
        if (corners > 0)
            PlaceFixedPolygon(corners, box, *points);
        else
            DrawFreeForm(typeCode, box, *points);
    }
    if (auto* arc = dynamic_cast<ArcFigureRecord*>(&record))
    {
        arc->m_ArcStart = CPoint(box.right, box.CenterPoint().y);
        arc->m_ArcEnd = CPoint(box.CenterPoint().x, box.top);
    }
    if (auto* text = dynamic_cast<TextFigureRecord*>(&record))
    {
        text->m_FigureText = "Sample";
        text->m_TextColour = RGB(0, 0, 0);
    }
}

// A part's first trigger condition watching the bit, as its sheet's trigger page and the placed part
// leave it: the kind "when the bit turns on", the text checked by the trigger-condition component with
// its address operand named by the device manager's handle and stored under the number the component
// gives, and the part's use of the address (its screen's key and its reference) registered, so that
// the address is kept with the project. False when a step was refused.
bool GiveBitTrigger(PartsRecord& part, const char* address, uint32_t screenKey, uint32_t reference)
{
    constexpr uint32_t kBitTurnsOn = 1;
    constexpr int32_t kOperandUsage = 0;
    TriggerConditionSetting& trigger = part.m_Trigger;
    trigger.m_ConditionKind = kBitTurnsOn;
    FigureTextRecord request;
    request.m_FirstConditionText = address;
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                   reinterpret_cast<LPARAM>(&request)) == 0 ||
        request.m_FirstTexts.GetSize() != 1)
        return false;
    TextValuesEntry& operand = request.m_FirstTexts[0];
    AddressTextRequest tag;
    tag.m_Usage = kOperandUsage;
    tag.m_AddressText = operand.m_Text;
    AddressHandle handle = 0;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&tag),
                   reinterpret_cast<LPARAM>(&handle)) == 0 ||
        handle == 0)
        return false;
    operand.m_Values[TRIG_OPERAND_TAG] = static_cast<int32_t>(handle);
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&trigger),
               reinterpret_cast<LPARAM>(&request));
    ScreenObjectRecord use;
    use.m_OwnerKey = screenKey;
    use.m_Objects.SetLayout(kObjectLayout);
    use.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), kPartSection, -1);
    return trigger.ConditionHandle() != 0 && SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_OBJECT_ADDRESS_USE,
                                                        handle, reinterpret_cast<LPARAM>(&use)) == 1;
}

// The objects of every screen, by reference, as the screen-object library keeps them while a screen is
// saved: the serializer asks for their type codes and records. An object is placed as the editor places
// one: its kind's defaults (a part's design among them) from the installed screen-object library, then
// its box and, for a figure, what it holds beyond the box.
class ObjectRecords
{
public:
    ObjectRecords() : m_objectLibrary(GetSlotWindow(SLOT_SCREEN_ENTITIES))
    {
        m_window.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return Answer(message, lParam); });
    }
    HWND Handle() const { return m_window.Handle(); }
    void Reserve(size_t objects) { m_objects.reserve(objects); }

    uint32_t Add(const BenchProjectGenerator::Object& object, uint32_t screenKey)
    {
        FigureRecord figure;
        figure.m_TypeCode = object.typeCode;
        figure.m_ObjectName.Format("%s%d", IsFigure(object.typeCode) ? "Figure" : "Part",
                                   static_cast<int>(m_objects.size()));
        figure.m_StartPoint = object.box.TopLeft();
        figure.m_EndPoint = object.box.BottomRight();
        m_objects.push_back(figure);
        m_triggers.push_back({object.triggerAddress, screenKey});
        return kFirstReference + static_cast<uint32_t>(m_objects.size() - 1);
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
            if (reference < kFirstReference || reference - kFirstReference >= m_objects.size())
                continue;
            const FigureRecord& object = m_objects[reference - kFirstReference];
            if (message == WM_SE_GET_TYPE_CODES)
                list.m_Values.SetAt(i, static_cast<DWORD>(object.m_TypeCode));
            else if (auto* record = static_cast<FigureRecord*>(list.m_Records.GetAt(i)))
                Fill(object, m_triggers[reference - kFirstReference], reference, *record);
        }
        return 1;
    }

    struct Trigger
    {
        const char* address;
        uint32_t screenKey;
    };

    // The condition and the use are given once; a record asked for again takes the same condition.
    void Fill(const FigureRecord& object, const Trigger& trigger, uint32_t reference, FigureRecord& record)
    {
        ::SendMessageA(m_objectLibrary, WM_SE_GET_KIND_DEFAULTS, static_cast<WPARAM>(object.m_TypeCode),
                       reinterpret_cast<LPARAM>(&record));
        record.FigureRecord::CopyFrom(object);
        if (IsFigure(object.m_TypeCode))
            FillFigure(object.m_TypeCode, CRect(object.m_StartPoint, object.m_EndPoint), record);
        auto* part = dynamic_cast<PartsRecord*>(&record);
        if (part != nullptr)
            part->NameText() = object.m_ObjectName; // a part's name is its parts record's text
        const auto given = m_given.find(reference);
        if (part != nullptr && given != m_given.end())
            part->m_Trigger = given->second;
        else if (trigger.address == nullptr)
            return;
        else if (part == nullptr || !GiveBitTrigger(*part, trigger.address, trigger.screenKey, reference))
            ++m_refusedTriggers;
        else
            m_given[reference] = part->m_Trigger;
    }

public:
    // The parts whose trigger address was refused while the serializer asked for their records.
    int RefusedTriggers() const { return m_refusedTriggers; }

private:
    static constexpr uint32_t kFirstReference = 0x1001;
    HWND m_objectLibrary;
    RecordingWindow m_window;
    std::vector<FigureRecord> m_objects;
    std::vector<Trigger> m_triggers;
    std::map<uint32_t, TriggerConditionSetting> m_given;
    int m_refusedTriggers = 0;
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

ProjectSettings BenchProjectGenerator::SettingsOf(const std::string& folder, const char* name, int32_t model,
                                                  const char* protocol)
{
    ProjectSettings settings;
    settings.m_ProjectFolder = folder.c_str();
    settings.m_ProjectPath = folder.c_str();
    settings.m_ProjectName = name;
    settings.m_ModelCode = model;
    settings.m_ProtocolName = protocol;
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    settings.m_FormatVersionText.Format("%0.4f", version);
    return settings;
}

int BenchProjectGenerator::Generate(int screens)
{
    // Three base screens to every popup screen; the popups are numbered on after the base screens, so
    // that no two screens share a file whatever prefixes the kinds have.
    std::vector<Screen> plan;
    plan.reserve(static_cast<size_t>(screens));
    for (int number = 1; number <= screens; ++number)
    {
        Screen screen = {number <= screens - screens / 4 ? 0 : 1, number, CString(), kBenchWidth, kBenchHeight, {}};
        screen.title.Format("Screen %d", number);
        for (int part = 0; part < kPartsPerScreen; ++part)
        {
            screen.objects.push_back({kPartKinds[part % std::size(kPartKinds)],
                                      Box(part % 10 * kCellWidth, part / 10 * kCellHeight, kCellWidth - 2,
                                          kCellHeight - 2)});
        }
        plan.push_back(std::move(screen));
    }
    return Generate(plan);
}

std::vector<BenchProjectGenerator::Screen> BenchProjectGenerator::SampleScreens()
{
    const int32_t firstParts[] = {TYPE_BIT_BUTTON, TYPE_LAMP,         TYPE_NUM_DISPLAY, TYPE_NUM_INPUT,
                                  TYPE_SCREEN_BUTTON, TYPE_MESSAGE_DISPLAY, TYPE_BAR_GRAPH, TYPE_METER};
    // The go-to-screen button of the second screen leads back to the first (its default target), so
    // that the structure diagram of the first screen has a caller.
    const int32_t secondParts[] = {TYPE_WORD_BUTTON, TYPE_MULTI_LAMP, TYPE_CHR_INPUT,    TYPE_PIE_CHART,
                                   TYPE_CALENDAR,    TYPE_KEY_BUTTON, TYPE_SCREEN_BUTTON};
    const int32_t popupParts[] = {TYPE_NUM_INPUT, TYPE_BIT_BUTTON, TYPE_LAMP};
    auto row = [](std::vector<Object>& objects, const int32_t* kinds, size_t count, int top, int size)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const int column = static_cast<int>(i % 4);
            const int line = static_cast<int>(i / 4);
            objects.push_back({kinds[i], Box(20 + column * (size + 50), top + line * (size + 30), size + 20, size)});
        }
    };
    std::vector<Screen> screens = {{0, 1, "Overview", 800, 600, {}}, {0, 2, "Details", 800, 600, {}},
                                   {1, 3, "Setpoint", 320, 200, {}}};
    // Every figure kind but the picture, which names a picture of the project's picture library: a
    // generated project has none, and a screen whose figure cannot be drawn has no thumbnail, which
    // refuses the project's start.
    for (int32_t figure = TYPE_LINE; figure < TYPE_PICTURE; ++figure)
    {
        screens[0].objects.push_back({figure, Box(20 + figure % 5 * 150, 20 + figure / 5 * 80, 120, 60)});
    }
    row(screens[0].objects, firstParts, std::size(firstParts), 280, 80);
    row(screens[1].objects, secondParts, std::size(secondParts), 40, 100);
    screens[1].objects.push_back({TYPE_RECTANGLE, CRect(10, 10, 790, 590)});
    row(screens[2].objects, popupParts, std::size(popupParts), 40, 50);
    return screens;
}

void BenchProjectGenerator::GiveLampsTriggerAddresses(std::vector<Screen>& screens)
{
    const char* const kLampBits[] = {"X 0101", "X 0102"}; // the first lamp's, the second's
    size_t lamp = 0;
    for (Screen& screen : screens)
        for (Object& object : screen.objects)
            if (object.typeCode == TYPE_LAMP)
                object.triggerAddress = kLampBits[lamp++ % std::size(kLampBits)];
}

int BenchProjectGenerator::Generate(const std::vector<Screen>& screens)
{
    ObjectRecords objects;
    size_t count = 0;
    for (const Screen& screen : screens)
        count += screen.objects.size();
    objects.Reserve(count);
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
    // The screens' keys as the project manager holds them (0 while it holds none): a part's uses of
    // addresses name its screen by them.
    std::vector<uint32_t> keys;
    for (const Screen& screen : screens)
        keys.push_back(static_cast<uint32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                                        static_cast<WPARAM>(screen.number), screen.kind)));
    BorrowedSlot objectsSlot(m_table, SLOT_SCREEN_ENTITIES, objects.Handle());
    BorrowedSlot projectSlot(m_table, SLOT_PROJECT_MANAGER, project.Handle());
    const CString extension = DatabaseText(WM_PDB_GET_SCREEN_EXTENSION, 0);
    CScreenIndexRecord list;
    int failures = 0;
    for (size_t i = 0; i < screens.size(); ++i)
    {
        const Screen& plan = screens[i];
        if (i == 0 || plan.kind != screens[i - 1].kind)
            list.m_GroupStarts.Add(static_cast<DWORD>(list.GetCount()));
        const CString prefix = DatabaseText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(plan.kind));
        auto screen = std::make_unique<ScreenFileRequest>();
        screen->m_Objects.SetLayout(kObjectLayout);
        screen->m_ScreenKind = plan.kind;
        screen->m_ScreenNumber = plan.number;
        screen->ScreenName() = plan.title;
        screen->m_Width = plan.width;
        screen->m_Height = plan.height;
        screen->m_FileName.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), plan.number,
                                  static_cast<LPCSTR>(extension));
        screen->m_FilePath = m_settings.m_ProjectFolder + screen->m_FileName;
        screen->m_OwnerKey = keys[i];
        for (const Object& object : plan.objects)
            screen->m_Objects.InsertAt(new CObjectGroupItem(objects.Add(object, keys[i]), 0, CString()),
                                       IsFigure(object.typeCode) ? kFigureSection : kPartSection, -1);
        failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0,
                                      reinterpret_cast<LPARAM>(screen.get())));
        list.AddScreen(screen.release());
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
    // The side files every saved project has (logging settings, representation data, scripts, recipe
    // settings with no recipe in use), which an open reads, and the movie settings of the model that
    // keeps them, as the project manager's save writes them.
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0,
                                  reinterpret_cast<LPARAM>(&bundle)));
    if (KeepsMovieList(SevaProjectManagerSeries(), m_settings.m_ModelCode))
        failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_DB_BINARY, 0,
                                      reinterpret_cast<LPARAM>(&bundle)));
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, 0, 0));
    failures += Failed(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0));
    CRecipeSettings recipes;
    failures += Failed(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0,
                                  reinterpret_cast<LPARAM>(&recipes)));
    return failures + objects.RefusedTriggers();
}
