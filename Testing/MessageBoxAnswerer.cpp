/*
 * Stands between the framework's message boxes and a test. The constructor installs a handler, and
 * each request then goes through Answer to Record, which picks a button, keeps a Box and returns
 * the button. One mutex guards the queue, the default answer and the boxes, so a box raised on
 * another thread does not collide with the test's calls. Separate static methods read and press
 * real box windows through DialogDriver.
 */
#include "MessageBoxAnswerer.h"
#include <gtest/gtest.h>
#include <algorithm>

#include "DialogDriver.h"

namespace
{
// The buttons of each button set (MB_TYPEMASK), in their order on the box.
std::vector<int> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    // MB_OK and unlisted sets have the OK button alone. The list is thus never empty, which
    // buttons.front() in DefaultButtonOf relies on.
    default:
        return {IDOK};
    }
}
} // namespace

namespace
{
// Called for each child window; it returns TRUE on every path, since FALSE would end the
// enumeration before the later texts are collected.
BOOL CALLBACK CollectStaticText(HWND child, LPARAM parameter)
{
    char name[16] = {};
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Static") != 0)
        return TRUE;
    auto* text = reinterpret_cast<std::string*>(parameter);
    std::string part = DialogDriver::WindowText(child);
    // A static control without text, such as one that shows an icon, must not add an empty line.
    if (part.empty())
        return TRUE;
    if (!text->empty())
        *text += '\n';
    *text += part;
    return TRUE;
}
} // namespace

std::string MessageBoxAnswerer::TextOfWindow(HWND box)
{
    std::string text;
    EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool MessageBoxAnswerer::AnswerWindow(HWND box, int answer)
{
    return DialogDriver::PressButton(box, answer);
}

MessageBoxAnswerer::MessageBoxAnswerer()
{
    m_pfnPrevious = AfxSetMessageBoxHandler(&MessageBoxAnswerer::Answer, this, &m_pPreviousContext);
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    // Puts back the handler found at construction, so nested answerers must end in the reverse
    // order of their making.
    AfxSetMessageBoxHandler(m_pfnPrevious, m_pPreviousContext);
    std::lock_guard<std::mutex> guard(m_lock);
    EXPECT_TRUE(m_queued.empty()) << m_queued.size() << " queued message box answers were not used";
}

void MessageBoxAnswerer::Queue(int answer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_queued.push_back(answer);
}

void MessageBoxAnswerer::SetDefaultAnswer(int answer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_defaultAnswer = answer;
}

std::vector<MessageBoxAnswerer::Box> MessageBoxAnswerer::Boxes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boxes;
}

size_t MessageBoxAnswerer::Count() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boxes.size();
}

MessageBoxAnswerer::Box MessageBoxAnswerer::Last() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_boxes.empty())
    {
        // ADD_FAILURE does not leave the function, so an empty box still has to be returned.
        ADD_FAILURE() << "no message box was shown";
        return Box{"", "", 0, 0, nullptr, 0};
    }
    return m_boxes.back();
}

int MessageBoxAnswerer::DefaultButtonOf(UINT type)
{
    std::vector<int> buttons = ButtonsOf(type);
    // The default button's number sits above the low eight bits: MB_DEFBUTTON2 is 0x100 and gives
    // index 1, which is IDNO for MB_YESNO. An index beyond the set's buttons falls back to the
    // first one.
    size_t index = (type & MB_DEFMASK) >> 8; // MB_DEFBUTTON1 ... MB_DEFBUTTON4
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MessageBoxAnswerer::Answer(const AFX_MESSAGEBOX_REQUEST& request, void* pContext)
{
    return static_cast<MessageBoxAnswerer*>(pContext)->Record(request);
}

int MessageBoxAnswerer::Record(const AFX_MESSAGEBOX_REQUEST& request)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<int> buttons = ButtonsOf(request.nType);
    auto isButton = [&buttons](int answer)
    { return std::find(buttons.begin(), buttons.end(), answer) != buttons.end(); };
    // The initial 0 is no button of any set, so isButton rejects it and the box's own default
    // applies.
    int answer = isButton(m_defaultAnswer) ? m_defaultAnswer : DefaultButtonOf(request.nType);
    if (!m_queued.empty())
    {
        // A queued answer that does not fit fails the test but is still recorded and returned, and
        // it is used up.
        answer = m_queued.front();
        m_queued.pop_front();
        if (!isButton(answer))
            ADD_FAILURE() << "answer " << answer << " is no button of the box \"" << request.lpszText << "\"";
    }
    m_boxes.push_back(
        Box{request.lpszText, request.lpszCaption, request.nType, request.nIDHelp, request.hOwner, answer});
    return answer;
}
