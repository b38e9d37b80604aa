// The fixture of the command sweep: every element of the ribbon's tabs found as a user finds it, by the
// tip that shows where the mouse rests, pressed with a real click, and what came of it compared with what
// its row says the command must do: open its window (closed again by Escape or Cancel), say something
// in a box, drop its menu (each entry then chosen in turn), do its work, or show greyed. A command that
// does nothing and says nothing, ends the program, hangs or leaves a window behind fails its row.
#pragma once
#include "SevaProjectTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <commctrl.h>

#include "MessageBoxAnswerer.h"

// What pressing a command must come to.
enum class Must
{
    Open,   // a window with this title, closed by Escape (or its Cancel where it has one)
    Say,    // a message box whose text holds this, answered by its first button
    Drop,   // its menu, whose entries are rows of their own
    Grey,   // shown greyed in the project's state: a click gives nothing
    Work,   // no window: the check of what changed holds
    Shows,  // a pane that shows a value, or a command whose work nothing shows: a press shows nothing
    Out,    // left out while another engineer mends it: the row names who
};

// A check of a command's work, given the frame before and after the press.
using WorkCheck = std::function<std::string(HWND frame)>;

// The close button of a row whose window stays open.
constexpr int kStaysOpen = 0;

// One command of the table: found by its tip on its tab, or by its place in its menu.
struct CommandRow
{
    std::string tip; // the element's tip; for a menu entry, the entry's name in the row's text
    Must must;
    std::string what; // the window's title, the box's text, or why it is greyed or what it does
    WorkCheck before; // for Work: a reading before the press
    WorkCheck after;  // and after, which must differ from the reading before
    int closeButton = IDCANCEL;
};

// A menu's entries in their order (separators left out, as the keys pass over them).
struct MenuRows
{
    std::string tip;
    std::vector<CommandRow> entries;
};

// The transfer commands, on the home tab, the communication tab and the quick-access toolbar.
inline const MenuRows kTransferMenu = {"Transfer",
                                       {{"Build Transfer Data", Must::Open, "Download"},
                                        {"Transfer Files to Panel", Must::Open, "Open"},
                                        {"Receive Files from Panel", Must::Open, "Open"}}};

// An element of the shown tab: its tip, a point on it, the panel scrolls it needs, the tip's place.
struct RibbonElement
{
    std::string tip;
    POINT point = {0, 0};
    int scrolls = 0;
    RECT tipPlace = {0, 0, 0, 0};
};

class CommandSweepTest : public SevaProjectTest
{
protected:
    static constexpr int kPanelsTop = 52;
    static constexpr int kScrollArrowWidth = 14;
    static constexpr DWORD kOutcomeLimit = 10000;
    // How long nothing must show for a command that opens nothing.
    static constexpr DWORD kQuietLimit = 500;

    // The program's tips: the visible tooltip windows' texts.
    static std::string TipShown(const std::vector<HWND>& tips, RECT* place)
    {
        for (HWND tip : tips)
            if (IsWindowVisible(tip))
            {
                if (place != nullptr)
                    GetWindowRect(tip, place);
                return DialogDriver::WindowText(tip);
            }
        return std::string();
    }

    static std::vector<HWND> TipWindows(const ProgramUnderTest& program)
    {
        std::vector<HWND> tips;
        for (HWND window : program.TopLevelWindows())
        {
            char name[64] = "";
            GetClassNameA(window, name, sizeof name);
            if (lstrcmpiA(name, kTipClass) == 0)
                tips.push_back(window);
        }
        return tips;
    }

    // The real mouse rests on the ribbon's top row, away from its buttons, so that the pointer stays
    // inside the ribbon while the points are hovered.
    static void RestOnTopRow(HWND ribbon)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        INPUT move = RealMouse(ribbon, {client.right / 2, 8}, 0);
        SendInput(1, &move, sizeof move);
        Settle(ribbon);
    }

    // The elements of the panels now shown, found by moving over them as the mouse moves: each distinct
    // tip (by its text and place) once.
    static void SurveyPanels(const ProgramUnderTest& program, HWND ribbon, int scrolls,
                             std::vector<RibbonElement>& found)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        std::vector<HWND> tips = TipWindows(program);
        int sinceRefresh = 0;
        const int left = scrolls > 0 ? kScrollArrowWidth + 2 : 4;
        for (int y = kPanelsTop + 3; y < client.bottom - 2; y += 6)
            for (int x = left; x < client.right - kScrollArrowWidth - 2; x += 4)
            {
                SendMessageA(ribbon, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
                RECT place;
                std::string tip = TipShown(tips, &place);
                if (tip.empty())
                {
                    if (++sinceRefresh > 40)
                    {
                        tips = TipWindows(program);
                        sinceRefresh = 0;
                    }
                    continue;
                }
                const bool known = std::any_of(found.begin(), found.end(), [&](const RibbonElement& e) {
                    return e.tip == tip && e.tipPlace.left == place.left && e.tipPlace.top == place.top &&
                           e.scrolls == scrolls;
                });
                const bool seenUnscrolled = std::any_of(found.begin(), found.end(), [&](const RibbonElement& e) {
                    return e.tip == tip && e.scrolls != scrolls;
                });
                if (!known && !seenUnscrolled)
                    found.push_back({tip, {x + 2, y + 2}, scrolls, place});
            }
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        s_tips = TipWindows(program);
    }

    // The program's tip windows, as the survey found them.
    static inline std::vector<HWND> s_tips;

    // The elements of one row of a bar (the quick-access toolbar, the status bar), found by moving along
    // it between two columns: each distinct tip (by its text and place) once.
    static std::vector<RibbonElement> SurveyRow(const ProgramUnderTest& program, HWND bar, int y, int from, int to)
    {
        std::vector<RibbonElement> found;
        SetForegroundWindow(GetAncestor(bar, GA_ROOT));
        for (int x = from; x < to; x += 3)
        {
            INPUT move = RealMouse(bar, {x, y}, 0);
            SendInput(1, &move, sizeof move);
            Sleep(20);
            SendMessageA(bar, WM_NULL, 0, 0);
            RECT place;
            const std::string tip = TipShown(TipWindows(program), &place);
            RECT barPlace;
            GetWindowRect(bar, &barPlace);
            // a tip of another bar, left from before, is none of this row's
            if (tip.empty() || place.bottom < barPlace.top - 40 || place.top > barPlace.bottom + 40)
                continue;
            if (std::none_of(found.begin(), found.end(), [&](const RibbonElement& e) {
                    return e.tip == tip && e.tipPlace.left == place.left && e.tipPlace.top == place.top;
                }))
                found.push_back({tip, {x + 2, y}, 0, place});
        }
        SendMessageA(bar, WM_MOUSELEAVE, 0, 0);
        s_tips = TipWindows(program);
        return found;
    }

    // Every element of the shown tab, the panels scrolled by their arrow as far as they go.
    static std::vector<RibbonElement> SurveyTab(const ProgramUnderTest& program, HWND ribbon)
    {
        std::vector<RibbonElement> found;
        RestOnTopRow(ribbon);
        for (int scrolls = 0; scrolls < 6; ++scrolls)
        {
            SurveyPanels(program, ribbon, scrolls, found);
            if (!ScrollRight(ribbon))
                break;
            RestOnTopRow(ribbon);
        }
        return found;
    }

    // The panels scrolled one step by the right arrow, clicked as a user clicks it; false when there was
    // no arrow (nothing moved).
    static bool ScrollRight(HWND ribbon)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        const Pixels before = ShownPixels(ribbon);
        RealClick(ribbon, {client.right - 6, kPanelsTop + 38});
        const Pixels after = ShownPixels(ribbon);
        return PanelsDiffer(before, after);
    }

    static bool PanelsDiffer(const Pixels& one, const Pixels& other)
    {
        if (one.width != other.width || one.height != other.height)
            return true;
        for (int y = kPanelsTop; y < one.height; ++y)
            for (int x = kScrollArrowWidth + 2; x < one.width - kScrollArrowWidth - 2; ++x)
                if (one.At(x, y) != other.At(x, y))
                    return true;
        return false;
    }

    // The tab chosen with a click on its title, its panels from their start.
    static bool ShowTab(HWND ribbon, size_t tab)
    {
        const std::vector<POINT> titles = TabTitles(ribbon);
        if (tab >= titles.size())
            return false;
        RealClick(ribbon, titles[tab]);
        return true;
    }

    // The element brought into view (the tab chosen, its panels scrolled) as the survey found it.
    // An element the ribbon shows where it was found (its tip there) is left as it is.
    static void BringIntoView(HWND ribbon, size_t tab, const RibbonElement& element)
    {
        if (ShowsAt(ribbon, element))
            return;
        // a tab chosen again keeps its scrolled panels: another tab first shows them from their start
        ShowTab(ribbon, tab == 0 ? 1 : 0);
        ShowTab(ribbon, tab);
        for (int step = 0; step < element.scrolls; ++step)
            ScrollRight(ribbon);
    }

    // Where the element ends on its row: the first point to its right that shows another tip or none.
    static int RightEdge(HWND ribbon, const RibbonElement& element)
    {
        int x = element.point.x;
        for (; x < element.point.x + 300; x += 2)
        {
            SendMessageA(ribbon, WM_MOUSEMOVE, 0, MAKELPARAM(x, element.point.y));
            RECT place = {};
            if (TipShown(s_tips, &place) != element.tip || place.left != element.tipPlace.left)
                break;
        }
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        Sleep(100);
        return x;
    }

    static bool ShowsAt(HWND ribbon, const RibbonElement& element)
    {
        SendMessageA(ribbon, WM_MOUSEMOVE, 0, MAKELPARAM(element.point.x, element.point.y));
        RECT place = {};
        const bool there = TipShown(s_tips, &place) == element.tip && place.left == element.tipPlace.left &&
                           place.top == element.tipPlace.top;
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        return there;
    }

    // Whether an element shows as one the mouse may press: hovered, its face takes the highlight (a
    // greyed element keeps its plain face), or it shows checked already.
    static bool ShowsEnabled(HWND ribbon, const RibbonElement& element)
    {
        // an edit field is a control of its own, which takes no highlight: enabled or not
        HWND control = ChildWindowFromPointEx(ribbon, element.point, CWP_SKIPINVISIBLE);
        if (control != nullptr && control != ribbon)
            return IsWindowEnabled(control) != FALSE;
        const RECT area = FaceArea(ribbon, element);
        // a checked face stays when hovered: a greyed one is told by its grey text
        if (ShowsChecked(ribbon, element))
            return !Holds(ShownPixels(ribbon), {area.left, area.top, RightEdge(ribbon, element), area.bottom},
                          kGreyTextPixel);
        SendMessageA(ribbon, WM_MOUSEMOVE, 0, MAKELPARAM(element.point.x, element.point.y));
        const bool lit = ProgramUnderTest::WaitUntil([&] { return Holds(ShownPixels(ribbon), area, kHighlightPixel); }, 500);
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        return lit;
    }

    // A bar's element the mouse may press: resting on it, the real mouse lights its face.
    static bool LightsWhenHovered(HWND bar, const RibbonElement& element)
    {
        const RECT area = BarFace(bar, element);
        HWND top = GetAncestor(bar, GA_ROOT);
        RECT frame;
        GetClientRect(top, &frame);
        INPUT away = RealMouse(top, {frame.right / 2, frame.bottom / 2}, 0);
        SendInput(1, &away, sizeof away);
        Settle(bar);
        const std::string plain = Fingerprint(ShownPixels(bar), area);
        // a checked face keeps its colour under the mouse
        if (Holds(ShownPixels(bar), area, kCheckedPixel))
            return true;
        INPUT over = RealMouse(bar, element.point, 0);
        SendInput(1, &over, sizeof over);
        return ProgramUnderTest::WaitUntil([&] { return Fingerprint(ShownPixels(bar), area) != plain; }, 1000);
    }

    // Around a bar's element: from where the survey first saw its tip, left of the point, to a little
    // right, the bar's row. The neighbour on the left stays out: its face may change meanwhile (a
    // list's arrow lights with the list beside it).
    static RECT BarFace(HWND bar, const RibbonElement& element)
    {
        RECT client;
        GetClientRect(bar, &client);
        const bool statusBar = client.bottom < 40;
        return {element.point.x - 2, statusBar ? 0 : element.point.y - 10, element.point.x + 12,
                statusBar ? client.bottom : element.point.y + 10};
    }

    // Around the point, from the element's left edge to above its tip.
    static RECT FaceArea(HWND ribbon, const RibbonElement& element)
    {
        POINT origin = {0, 0};
        ClientToScreen(ribbon, &origin);
        // the point lies a little below the element's top, and the tip below its bottom
        return {std::max(0L, element.tipPlace.left - origin.x), element.point.y - 2, element.point.x + 4,
                std::min(element.point.y + 12, element.tipPlace.top - origin.y)};
    }

    // The element's face shows it checked while the mouse is elsewhere.
    static bool ShowsChecked(HWND ribbon, const RibbonElement& element)
    {
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        Sleep(100);
        return Holds(ShownPixels(ribbon), FaceArea(ribbon, element), kCheckedPixel);
    }

    static bool Holds(const Pixels& shown, const RECT& area, uint32_t pixel)
    {
        for (int y = std::max(0L, area.top); y < std::min<long>(shown.height, area.bottom); ++y)
            for (int x = std::max(0L, area.left); x < std::min<long>(shown.width, area.right); ++x)
                if (shown.At(x, y) == pixel)
                    return true;
        return false;
    }

    // The look's highlight and checked faces as a pixel word holds them (red, green, blue).
    static constexpr uint32_t kHighlightPixel = 0xFFE296;
    static constexpr uint32_t kCheckedPixel = 0xFFC86E;
    static constexpr uint32_t kGreyTextPixel = 0x969696;

    // What the program shows beside the windows it showed before: its new visible top-level windows.
    static std::vector<HWND> NewWindows(const ProgramUnderTest& program, const std::vector<HWND>& before)
    {
        std::vector<HWND> fresh;
        for (HWND window : program.TopLevelWindows())
        {
            char name[64] = "";
            GetClassNameA(window, name, sizeof name);
            if (IsWindowVisible(window) && lstrcmpiA(name, kTipClass) != 0 &&
                std::find(before.begin(), before.end(), window) == before.end())
                fresh.push_back(window);
        }
        return fresh;
    }

    static std::vector<HWND> VisibleWindows(const ProgramUnderTest& program)
    {
        std::vector<HWND> shown;
        for (HWND window : program.TopLevelWindows())
            if (IsWindowVisible(window))
                shown.push_back(window);
        return shown;
    }

    static std::string ClassName(HWND window)
    {
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        return name;
    }

    // A description of a window for a failure: its class, title and text.
    static std::string Describe(HWND window)
    {
        std::string text = "[" + ClassName(window) + " \"" + WindowTitle(window) + "\"";
        const std::string body = MessageBoxAnswerer::TextOfWindow(window);
        if (!body.empty())
            text += " \"" + body.substr(0, 120) + "\"";
        return text + "]";
    }

    static std::string DescribeAll(const std::vector<HWND>& windows)
    {
        std::string text;
        for (HWND window : windows)
            text += Describe(window);
        return text;
    }

    // The first new window, once one has shown within the limit; null when none came.
    static HWND NextNewWindow(const ProgramUnderTest& program, const std::vector<HWND>& before, DWORD limit)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                const std::vector<HWND> fresh = NewWindows(program, before);
                found = fresh.empty() ? nullptr : fresh.front();
                return found != nullptr;
            },
            limit);
        return found;
    }

    // A window closed as its user closes it: its close button clicked when it has one, else Escape, and
    // a window that Escape leaves (a monitor) by the close box of its caption.
    static bool CloseWindow(const ProgramUnderTest& program, HWND window, int button)
    {
        auto closed = [&](DWORD limit)
        { return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, limit); };
        if (GetDlgItem(window, button) != nullptr && IsWindowEnabled(GetDlgItem(window, button)))
        {
            ClickEnabled(window, button);
            return closed(kDialogLimit);
        }
        SetForegroundWindow(window);
        RealKey(window, VK_ESCAPE);
        if (closed(kSettleLimit))
            return true;
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return closed(kDialogLimit);
    }

    // Whatever the press left open, closed so that the next row starts as this one did: menus by
    // Escape, windows by Escape, then Cancel, then their close box.
    static void CloseLeftovers(const ProgramUnderTest& program, const std::vector<HWND>& before)
    {
        for (int round = 0; round < 4; ++round)
        {
            const std::vector<HWND> fresh = NewWindows(program, before);
            if (fresh.empty())
                return;
            HWND window = fresh.back();
            SetForegroundWindow(window);
            if (round < 2)
                RealKey(window, VK_ESCAPE);
            else if (round == 2 && GetDlgItem(window, IDCANCEL) != nullptr)
                DialogDriver::PressButton(window, IDCANCEL);
            else
                PostMessageA(window, WM_CLOSE, 0, 0);
            ProgramUnderTest::WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 1500);
        }
    }

    // What a press came to, for a row to compare: the new windows as they showed.
    struct Pressed
    {
        HWND window = nullptr;
        std::string cls;
        std::string title;
        std::string text;
    };

    static Pressed Observe(const ProgramUnderTest& program, const std::vector<HWND>& before, DWORD limit)
    {
        HWND window = NextNewWindow(program, before, limit);
        return window != nullptr ? Seen(window) : Pressed();
    }

    static Pressed Seen(HWND window)
    {
        Pressed seen;
        seen.window = window;
        seen.cls = ClassName(seen.window);
        if (seen.cls == "#32770")
            // a dialog's controls come a moment after its frame
            ProgramUnderTest::WaitUntil([&] { return GetWindow(seen.window, GW_CHILD) != nullptr; }, kDialogLimit);
        seen.title = WindowTitle(seen.window);
        seen.text = MessageBoxAnswerer::TextOfWindow(seen.window);
        return seen;
    }

    // A key of the real keyboard pressed a number of times, the presses typed together.
    static void RealKeys(HWND window, WORD key, int times)
    {
        std::vector<INPUT> input;
        for (int press = 0; press < times; ++press)
            for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}})
            {
                INPUT one = {};
                one.type = INPUT_KEYBOARD;
                one.ki.wVk = key;
                one.ki.dwFlags = flags;
                input.push_back(one);
            }
        if (!input.empty())
            SendInput(static_cast<UINT>(input.size()), input.data(), sizeof input[0]);
        Settle(window);
    }

    // The cursor the real mouse shows on the middle of the open screen's view: an armed tool shows its own.
    static HCURSOR CursorOnScreen(HWND frame)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        HWND view = frames.empty() ? nullptr : GetDlgItem(frames.front(), kScreenViewId);
        if (view == nullptr)
            return nullptr;
        RECT client;
        GetClientRect(view, &client);
        INPUT move = RealMouse(view, {client.right / 2 + 3, client.bottom / 2 + 3}, 0);
        SendInput(1, &move, sizeof move);
        Settle(view);
        move = RealMouse(view, {client.right / 2, client.bottom / 2}, 0);
        SendInput(1, &move, sizeof move);
        Settle(view);
        CURSORINFO shown = {sizeof shown};
        GetCursorInfo(&shown);
        return shown.hCursor;
    }

    // What the user sees of the work area: the visible windows below the frame (its panes, the open
    // screens) and the pixels of the screens' area, for a command whose work shows there.
    static std::string Shown(HWND frame)
    {
        std::string text = WindowTitle(frame) + "|";
        EnumChildWindows(frame, AddVisibleChild, reinterpret_cast<LPARAM>(&text));
        HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
        if (client == nullptr)
            return text;
        const Pixels pixels = ShownPixels(client);
        return text + "|" + Fingerprint(pixels, {0, 0, pixels.width, pixels.height});
    }

    static BOOL CALLBACK AddVisibleChild(HWND window, LPARAM text)
    {
        if (IsWindowVisible(window))
            *reinterpret_cast<std::string*>(text) += std::to_string(GetDlgCtrlID(window)) + ClassName(window) + ",";
        return TRUE;
    }

public:
    // Rows the tables make.
    // A tool armed: the screen's cursor becomes the tool's; Escape then leaves the tool.
    static CommandRow ArmsTool(const std::string& tip)
    {
        return {tip, Must::Work, "arms its tool: the screen shows the tool's cursor",
                CursorText,
                [](HWND frame)
                {
                    const std::string cursor = CursorText(frame);
                    const std::vector<HWND> frames = ChildFrames(frame);
                    if (!frames.empty())
                        RealKey(GetDlgItem(frames.front(), kScreenViewId), VK_ESCAPE);
                    return cursor;
                }};
    }

    // The titles of the screen monitors the program shows: the screen the panel shows.
    static std::string MonitorTitles(HWND frame)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(frame, &process);
        std::pair<DWORD, std::string> found = {process, std::string()};
        EnumWindows(AddMonitorTitle, reinterpret_cast<LPARAM>(&found));
        return found.second;
    }

    static BOOL CALLBACK AddMonitorTitle(HWND window, LPARAM found)
    {
        auto& [process, titles] = *reinterpret_cast<std::pair<DWORD, std::string>*>(found);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        const std::string title = WindowTitle(window);
        if (owner == process && IsWindowVisible(window) && title.rfind("Screen Monitor", 0) == 0)
            titles += title + "|";
        return TRUE;
    }

    // The open project's file, and when it was last written: a save shows there.
    static inline std::string s_projectFile;
    static std::string ProjectWritten(HWND)
    {
        return std::to_string(LastWritten(s_projectFile));
    }

    // The project tree's control (the first tree of the frame's panes) and what it shows: its nodes'
    // labels, their states and an edit over a label.
    static HWND ProjectTree(HWND frame)
    {
        HWND found = nullptr;
        EnumChildWindows(frame, TakeTree, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    static BOOL CALLBACK TakeTree(HWND window, LPARAM found)
    {
        if (ClassName(window) != WC_TREEVIEWA)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    // The tree's node count, which nodes of the top two levels show open, and an edit over a label.
    static std::string TreeShown(HWND frame)
    {
        HWND tree = ProjectTree(frame);
        if (tree == nullptr)
            return std::string();
        std::string shown = std::to_string(SendMessageA(tree, TVM_GETCOUNT, 0, 0)) + "|";
        const auto next = [&](LPARAM item, WPARAM code) { return SendMessageA(tree, TVM_GETNEXTITEM, code, item); };
        for (LPARAM root = next(0, TVGN_ROOT); root != 0; root = next(root, TVGN_NEXT))
        {
            shown += std::to_string(SendMessageA(tree, TVM_GETITEMSTATE, root, TVIS_EXPANDED) & TVIS_EXPANDED);
            for (LPARAM child = next(root, TVGN_CHILD); child != 0; child = next(child, TVGN_NEXT))
                shown += std::to_string(SendMessageA(tree, TVM_GETITEMSTATE, child, TVIS_EXPANDED) & TVIS_EXPANDED);
        }
        return shown + (SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0) != 0 ? "|editing" : "");
    }

    // A command that writes the project: its file is written again.
    static CommandRow SavesTheProject(const std::string& name)
    {
        return {name, Must::Work, "saves the project", ProjectWritten, ProjectWritten};
    }

    // A command whose work the tree shows (a node opened or closed, a label to edit, a new node); a label
    // left to edit is given up as a user gives it up.
    static CommandRow ShowsInTheTree(const std::string& name, const std::string& what)
    {
        return {name, Must::Work, what, TreeShown,
                [](HWND frame)
                {
                    const std::string shown = TreeShown(frame);
                    if (HWND tree = ProjectTree(frame))
                        if (HWND edit = reinterpret_cast<HWND>(SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0)))
                            RealKey(edit, VK_ESCAPE);
                    return shown;
                }};
    }

    // The same once the number is typed into the box the press focused, its old number replaced and the
    // number sent with Enter, as a user types it: typed once a press.
    static std::string MonitorTitlesOnceTyped(HWND frame, const std::string& number)
    {
        if (s_typedFor != s_pressed.tip + std::to_string(s_pressed.point.x))
        {
            s_typedFor = s_pressed.tip + std::to_string(s_pressed.point.x);
            RealKeys(frame, VK_END, 1);
            RealKeys(frame, VK_BACK, 4);
            for (char digit : number)
                RealKeys(frame, static_cast<WORD>(digit), 1);
            RealKeys(frame, VK_RETURN, 1);
        }
        return MonitorTitles(frame);
    }
    static inline std::string s_typedFor;

    static std::string CursorText(HWND frame)
    {
        return std::to_string(reinterpret_cast<uintptr_t>(CursorOnScreen(frame)));
    }

    // A command that turns a setting on or off: its button shows checked, or no longer checked.
    static CommandRow Toggles(const std::string& tip, const std::string& what)
    {
        return {tip, Must::Work, what, CheckedLook, CheckedLook};
    }

    // The element's face with the mouse elsewhere: a checked button's colour, a check box's tick.
    static std::string CheckedLook(HWND frame)
    {
        HWND ribbon = s_bar != nullptr ? s_bar : GetDlgItem(frame, kRibbonBarId);
        SendMessageA(ribbon, WM_MOUSELEAVE, 0, 0);
        Sleep(100);
        const Pixels shown = ShownPixels(ribbon);
        const RECT face = s_bar != nullptr ? BarFace(s_bar, s_pressed) : FaceArea(ribbon, s_pressed);
        // wide enough for a check box's tick beside the element's edge
        return Fingerprint(shown, {face.left, face.top, face.right + 16, face.bottom});
    }

    // A short reading of the pixels of an area, for a check that they changed.
    static std::string Fingerprint(const Pixels& shown, const RECT& area)
    {
        uint32_t hash = 2166136261u;
        for (int y = std::max(0L, area.top); y < std::min<long>(shown.height, area.bottom); ++y)
            for (int x = std::max(0L, area.left); x < std::min<long>(shown.width, area.right); ++x)
                hash = (hash ^ shown.At(x, y)) * 16777619u;
        return std::to_string(hash);
    }

    // A tool armed by a click on its element of the shown tab, for a row that leaves it: the cursor.
    static std::string ArmedFirstBy(HWND frame, const std::string& tip)
    {
        for (const RibbonElement& element : s_shown)
            if (element.tip == tip && element.scrolls == s_pressed.scrolls)
                RealClick(GetDlgItem(frame, kRibbonBarId), element.point);
        return CursorText(frame);
    }

    // The element the row presses, the bar that shows it (none: the ribbon) and the tab's elements, for
    // the readings that look at them.
    static inline RibbonElement s_pressed;
    static inline HWND s_bar = nullptr;
    static inline std::vector<RibbonElement> s_shown;

    // A command whose work the screens' area or the panes show.
    static CommandRow ShowsWork(const std::string& tip, const std::string& what)
    {
        return {tip, Must::Work, what, Shown, Shown};
    }

    // The screens the editor shows, the one in front first: their windows' titles.
    static std::string EditorScreens(HWND frame)
    {
        std::string titles;
        for (HWND child : ChildFrames(frame))
            titles += WindowTitle(child) + "|";
        return titles;
    }

    // The same once the first screen is brought to the front, as a click on its window brings it; the
    // editor then shows some screen other than the one the panel shows.
    static std::string EditorScreensFirstInFront(HWND frame)
    {
        const std::vector<HWND> children = ChildFrames(frame);
        if (children.size() > 1)
        {
            HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
            SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children.back()), 0);
            Settle(frame);
        }
        return EditorScreens(frame);
    }

protected:
    // The program is still there and answers after the press.
    static void ExpectAlive(const ProgramUnderTest& program, HWND frame, const std::string& row)
    {
        EXPECT_TRUE(program.IsRunning()) << row << ": the program ended";
        EXPECT_TRUE(ProgramUnderTest::Answers(frame, 5000)) << row << ": the program hangs";
    }

    // The build's sample project (base screens 1 and 2 with their parts and figures, popup screen 3)
    // opened from the command line, base screen 1 opened from the project tree: the frame. Call it
    // inside ASSERT_NO_FATAL_FAILURE.
    void StartOnSample(ProgramUnderTest& program, HWND& frame)
    {
        const std::string projectFile = MakeSampleProject();
        ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
        s_projectFile = projectFile;
        frame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 1; }, kStartLimit));
    }

    // A new project of the model made through the menu, two base screens added from the ribbon, a bit
    // switch, a numeric display and a rectangle drawn on the second with their tools, saved, and opened
    // again with both screens: the frame, the second screen's view active. Call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void StartOnNewProject(ProgramUnderTest& program, const char* model, const char* fileEnding, HWND& frame)
    {
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), model, frame, view));
        ASSERT_TRUE(NewBaseScreen(program, frame, 2)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        const std::vector<HWND> frames = ChildFrames(frame);
        ASSERT_EQ(2u, frames.size());
        view = GetDlgItem(frames.front(), kScreenViewId);
        ASSERT_NE(nullptr, view);
        constexpr WPARAM kBitSwitchTool = 25618;
        constexpr WPARAM kNumericDisplayTool = 32852;
        constexpr WPARAM kRectangleTool = 27004;
        DrawWithTool(frame, view, kBitSwitchTool, {20, 20}, {120, 70});
        DrawWithTool(frame, view, kNumericDisplayTool, {200, 20}, {300, 70});
        DrawWithTool(frame, view, kRectangleTool, {20, 120}, {120, 170});
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        // saved, ended and opened again with both screens, as the sample opens: nothing selected or unsaved
        const std::string projectFile = m_folder.File(std::string(kProjectName) + fileEnding);
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
        s_projectFile = projectFile;
        ASSERT_NO_FATAL_FAILURE(ExitAnswering(program, frame, IDYES));
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        ASSERT_TRUE(OpenScreensWithDriver("base:1 base:2"));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 2; }, kStartLimit));
    }

    // The program ended from the application menu's Exit; a save question, where the rows changed the
    // project, answered No.
    void ExitWithoutSaving(ProgramUnderTest& program, HWND frame) { ExitAnswering(program, frame, IDNO); }

    // The same with the answer given to each save question.
    void ExitAnswering(ProgramUnderTest& program, HWND frame, int answer,
                       const std::function<void()>& pressExit = nullptr)
    {
        HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
        ProgramUnderTest tagEditor;
        ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
        std::vector<HWND> windows = program.TopLevelWindows();
        windows.push_back(program.SlotWindow(SLOT_HUB));
        if (pressExit)
            pressExit();
        else
            Choose(frame, kExit);
        for (int asked = 0; asked < 3 && !AnswerBox(program, answer, kSettleLimit).empty(); ++asked)
        {
        }
        ExpectCleanExit(program, windows, tagEditor);
    }

    // The press of a row's element and what came of it, checked against the row. The element is pressed
    // with a real click once it shows as the row says (enabled, or greyed for a greyed row).
    void PressElement(const ProgramUnderTest& program, HWND frame, size_t tab, const RibbonElement& element,
                      const CommandRow& row, const std::vector<MenuRows>& menus, HWND bar = nullptr)
    {
        if (row.must == Must::Out)
            return;
        s_pressed = element;
        s_bar = bar;
        // the ribbon's panels, or a bar that shows its elements always (the status bar)
        HWND ribbon = bar != nullptr ? bar : GetDlgItem(frame, kRibbonBarId);
        if (bar == nullptr)
            BringIntoView(ribbon, tab, element);
        if (row.must == Must::Shows)
        {
            const std::vector<HWND> before = VisibleWindows(program);
            RealClick(ribbon, element.point);
            const Pressed seen = Observe(program, before, kQuietLimit);
            EXPECT_EQ(nullptr, seen.window) << "[" << row.tip << "] shows " << row.what << ", yet a click showed "
                                            << Describe(seen.window);
            ExpectAlive(program, frame, "[" + row.tip + "]");
            CloseLeftovers(program, before);
            return;
        }
        // the quick-access toolbar's buttons light as the ribbon's do; the status bar's as a bar's
        const bool enabled = bar != nullptr && bar != GetDlgItem(frame, kRibbonBarId) ? LightsWhenHovered(bar, element)
                                                                                     : ShowsEnabled(ribbon, element);
        if (row.must == Must::Grey)
        {
            EXPECT_FALSE(enabled) << "[" << row.tip << "] shows enabled; its row: greyed, " << row.what;
            const std::vector<HWND> before = VisibleWindows(program);
            RealClick(ribbon, element.point);
            const Pressed seen = Observe(program, before, kQuietLimit);
            EXPECT_EQ(nullptr, seen.window) << "[" << row.tip << "] greyed, yet a click showed " << Describe(seen.window);
            CloseLeftovers(program, before);
            return;
        }
        EXPECT_TRUE(enabled) << "[" << row.tip << "] shows greyed";
        if (row.must == Must::Drop)
        {
            const auto menu = std::find_if(menus.begin(), menus.end(), [&](const MenuRows& m) { return m.tip == row.tip; });
            ASSERT_NE(menus.end(), menu) << "[" << row.tip << "] drops a menu: no rows for its entries";
            for (size_t entry = 0; entry < menu->entries.size(); ++entry)
            {
                if (menu->entries[entry].must == Must::Out)
                    continue;
                if (bar == nullptr)
                    BringIntoView(ribbon, tab, element);
                const std::vector<HWND> before = VisibleWindows(program);
                RealClick(ribbon, element.point);
                const Pressed dropped = Observe(program, before, kOutcomeLimit);
                ASSERT_EQ("#32768", dropped.cls) << "[" << row.tip << "] drops no menu: " << Describe(dropped.window);
                RealKeys(dropped.window, VK_DOWN, static_cast<int>(entry) + 1);
                PressedEntry(program, frame, dropped.window, before, row.tip + " > " + menu->entries[entry].tip,
                             menu->entries[entry]);
            }
            return;
        }
        const std::vector<HWND> before = VisibleWindows(program);
        const std::string reading = row.before ? row.before(frame) : std::string();
        RealClick(ribbon, element.point);
        Expect(program, frame, before, "[" + row.tip + "]", row, reading);
    }

    // A menu's entry, highlighted by the keys, chosen with Enter; a greyed one does nothing.
    void PressedEntry(const ProgramUnderTest& program, HWND frame, HWND menu, const std::vector<HWND>& before,
                      const std::string& name, const CommandRow& row)
    {
        const std::string reading = row.before ? row.before(frame) : std::string();
        if (row.must == Must::Grey)
        {
            EXPECT_TRUE(HighlightedEntryGreyed(menu)) << name << " shows enabled; its row: greyed, " << row.what;
        }
        RealKey(menu, VK_RETURN);
        if (row.must == Must::Grey)
        {
            // the system's menu closes on Enter whether the entry is greyed or not: nothing else may show
            std::vector<HWND> open = before;
            open.push_back(menu);
            const Pressed seen = Observe(program, open, kQuietLimit);
            EXPECT_EQ(nullptr, seen.window) << name << ": greyed, yet it showed " << Describe(seen.window);
            CloseLeftovers(program, before);
            return;
        }
        Expect(program, frame, before, name, row, reading);
    }

    // Whether the entry the keys highlighted shows greyed: its text on the highlight is drawn in grey,
    // where an enabled entry's is drawn in the highlight's text colour. (The menu's own entries cannot
    // be asked from another process.)
    static bool HighlightedEntryGreyed(HWND menu)
    {
        const Pixels shown = ShownPixels(menu);
        const uint32_t highlight = PixelColour(GetSysColor(COLOR_HIGHLIGHT));
        const uint32_t enabledText = PixelColour(GetSysColor(COLOR_HIGHLIGHTTEXT));
        bool greyed = false;
        for (int y = 0; y < shown.height; ++y)
        {
            int band = 0;
            int left = shown.width;
            int right = 0;
            for (int x = 0; x < shown.width; ++x)
                if (shown.At(x, y) == highlight)
                {
                    ++band;
                    left = std::min(left, x);
                    right = x;
                }
            // a row of the highlight band, most of the menu's width; the menu's frame lies outside it
            if (band * 2 < shown.width)
                continue;
            for (int x = left; x <= right; ++x)
            {
                if (shown.At(x, y) == enabledText)
                    return false;
                greyed = greyed || shown.At(x, y) != highlight;
            }
        }
        return greyed;
    }

    // A system colour as the pixels read it.
    static uint32_t PixelColour(COLORREF colour)
    {
        return (static_cast<uint32_t>(GetRValue(colour)) << 16) | (static_cast<uint32_t>(GetGValue(colour)) << 8) |
               GetBValue(colour);
    }

    // What the press came to against the row's must.
    void Expect(const ProgramUnderTest& program, HWND frame, const std::vector<HWND>& before, const std::string& name,
                const CommandRow& row, const std::string& reading)
    {
        // a window the command shows on its way (a progress window) may come before the one it opens
        // (titled as the window it opens): the one with the row's close button is the row's
        // (a progress window of the same title), given a moment to come
        HWND titled = nullptr;
        const DWORD start = GetTickCount();
        if (row.must == Must::Open)
            ProgramUnderTest::WaitUntil(
                [&]
                {
                    for (HWND window : NewWindows(program, before))
                        if (WindowTitle(window) == row.what &&
                            (titled == nullptr || GetDlgItem(window, row.closeButton) != nullptr))
                            titled = window;
                    return titled != nullptr && (row.closeButton == kStaysOpen ||
                                                 GetDlgItem(titled, row.closeButton) != nullptr ||
                                                 GetTickCount() - start > kQuietLimit * 4);
                },
                row.closeButton == kStaysOpen ? kStartLimit : kOutcomeLimit); // an online start takes its time
        const bool quiet = row.must == Must::Work || row.must == Must::Shows;
        const Pressed seen = titled != nullptr ? Seen(titled) : Observe(program, before, quiet ? kQuietLimit : kOutcomeLimit);
        switch (row.must)
        {
        case Must::Open:
            EXPECT_EQ(row.what, seen.title) << name << " opened " << Describe(seen.window);
            // a window of the online mode stays while the mode runs, and goes with it
            if (row.closeButton == kStaysOpen)
                return ExpectAlive(program, frame, name);
            if (seen.window != nullptr)
            {
                EXPECT_TRUE(CloseWindow(program, seen.window, row.closeButton)) << name << ": its window stays open";
            }
            break;
        case Must::Say:
            EXPECT_NE(std::string::npos, seen.text.find(row.what)) << name << " said " << Describe(seen.window);
            if (seen.window != nullptr)
            {
                EXPECT_TRUE(CloseWindow(program, seen.window, row.closeButton)) << name << ": its box stays open";
            }
            break;
        case Must::Work:
        {
            EXPECT_EQ(nullptr, seen.window) << name << " showed " << Describe(seen.window);
            std::string after;
            ProgramUnderTest::WaitUntil([&] { return (after = row.after(frame)) != reading; }, kDialogLimit);
            EXPECT_NE(reading, after) << name << " did nothing: " << row.what;
            break;
        }
        case Must::Shows:
            EXPECT_EQ(nullptr, seen.window) << name << " " << row.what << ", yet it showed " << Describe(seen.window);
            break;
        default:
            ADD_FAILURE() << name << ": a row of that kind has no check";
        }
        ExpectAlive(program, frame, name);
        const std::vector<HWND> left = NewWindows(program, before);
        EXPECT_TRUE(left.empty()) << name << " left " << DescribeAll(left);
        CloseLeftovers(program, before);
    }

    // A right click of the real mouse at a point of the window's client area.
    static void RealRightClick(HWND window, POINT point)
    {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        INPUT input[] = {RealMouse(window, point, 0), RealMouse(window, point, MOUSEEVENTF_RIGHTDOWN),
                         RealMouse(window, point, MOUSEEVENTF_RIGHTUP)};
        for (INPUT& one : input)
        {
            SendInput(1, &one, sizeof one);
            Sleep(20);
        }
        Settle(window);
    }

    // Each entry of the menu a right click at the point of the open screen's view shows, chosen in
    // turn: the menu shown again for each, its entry reached with the keys. The objects are chosen
    // first by a click at the point, or together by a frame dragged around them from an empty place.
    void SweepContextMenu(const ProgramUnderTest& program, HWND frame, POINT point, const std::string& name,
                          const std::vector<CommandRow>& entries, bool selectFirst = false, RECT band = {})
    {
        SweepMenuShownBy(program, frame, name, entries,
                         [&]
                         {
                             const std::vector<HWND> frames = ChildFrames(frame);
                             if (frames.empty())
                                 return false;
                             HWND view = GetDlgItem(frames.front(), kScreenViewId);
                             if (band.right > band.left)
                                 RealDrag(view, {band.left, band.top}, {band.right, band.bottom});
                             else if (selectFirst)
                                 RealClick(view, point);
                             RealRightClick(view, point);
                             return true;
                         });
    }

    // Each entry of the menu the user's right click shows (false: nothing to click on), chosen in turn:
    // the menu shown again for each, its entry reached with the keys.
    void SweepMenuShownBy(const ProgramUnderTest& program, HWND frame, const std::string& name,
                          const std::vector<CommandRow>& entries, const std::function<bool()>& rightClick)
    {
        for (size_t entry = 0; entry < entries.size(); ++entry)
        {
            if (entries[entry].must == Must::Out)
                continue;
            const std::vector<HWND> before = VisibleWindows(program);
            ASSERT_TRUE(rightClick()) << name << ": nothing to click on";
            const Pressed menu = Observe(program, before, kOutcomeLimit);
            ASSERT_EQ("#32768", menu.cls) << name << " shows no menu: " << Describe(menu.window);
            RealKeys(menu.window, VK_DOWN, static_cast<int>(entry) + 1);
            PressedEntry(program, frame, menu.window, before, name + " > " + entries[entry].tip, entries[entry]);
            if (!program.IsRunning())
                return;
        }
    }

    // An entry of the application menu, the ribbon's button clicked and the entry reached with the keys:
    // its place among the entries (separators passed over) and, in its sub-menu, its place there.
    void PressMenuPath(const ProgramUnderTest& program, HWND frame, int entry, int subEntry, const CommandRow& row)
    {
        if (row.must == Must::Out)
            return;
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        const std::vector<HWND> before = VisibleWindows(program);
        RealClick(ribbon, {12, 12});
        const Pressed menu = Observe(program, before, kOutcomeLimit);
        ASSERT_EQ("#32768", menu.cls) << row.tip << ": the application menu did not show: " << Describe(menu.window);
        RealKeys(menu.window, VK_DOWN, entry + 1);
        std::vector<HWND> open = before;
        HWND chosenIn = menu.window;
        if (subEntry >= 0)
        {
            open.push_back(menu.window);
            RealKey(menu.window, VK_RIGHT);
            const Pressed sub = Observe(program, open, kOutcomeLimit);
            ASSERT_EQ("#32768", sub.cls) << row.tip << ": its sub-menu did not show: " << Describe(sub.window);
            RealKeys(sub.window, VK_DOWN, subEntry);
            chosenIn = sub.window;
        }
        PressedEntry(program, frame, chosenIn, open, "the application menu > " + row.tip, row);
        CloseLeftovers(program, before);
    }

    // Every element the tab shows pressed by its row; an element no row names, or a row whose element
    // the tab does not show, fails.
    void SweepTab(const ProgramUnderTest& program, HWND frame, size_t tab, const std::vector<CommandRow>& rows,
                  const std::vector<MenuRows>& menus,
                  const std::function<bool(const CommandRow&)>& pressed = [](const CommandRow&) { return true; })
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_NE(nullptr, ribbon);
        ASSERT_TRUE(ShowTab(ribbon, tab)) << "tab " << tab;
        const std::vector<RibbonElement> elements = SurveyTab(program, ribbon);
        s_shown = elements;
        for (const RibbonElement& element : elements)
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const CommandRow& r) { return r.tip == element.tip; }))
                << "tab " << tab << " shows [" << element.tip << "], which no row presses";
        for (const CommandRow& row : rows)
        {
            if (!pressed(row))
                continue;
            const auto element = std::find_if(elements.begin(), elements.end(),
                                              [&](const RibbonElement& e) { return e.tip == row.tip; });
            if (element == elements.end())
            {
                ADD_FAILURE() << "tab " << tab << " shows no [" << row.tip << "]";
                continue;
            }
            SCOPED_TRACE("tab " + std::to_string(tab) + " [" + row.tip + "]");
            PressElement(program, frame, tab, *element, row, menus);
            if (!program.IsRunning())
                return;
        }
    }

};
