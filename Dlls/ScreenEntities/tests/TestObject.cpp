/*
 * The overrides keep the arguments a test may ask for, write a line to the shared log through Note
 * and return m_answer. Query, GetRecord and SetRecord also run the group frame's own code, so the
 * object still behaves as a real rectangle in the table.
 */
#include "TestObject.h"

#include "Records/Editor/EditorViewOptions.h"

TestObject::TestObject(int32_t typeCode, RECT rect, const char* name)
    : CGroupFrame(0), m_typeCode(typeCode), m_name(name)
{
    SetFrameRect(rect);
}

std::vector<std::string>& TestObject::Log()
{
    // Created at the first call and kept until the process ends, so entries pile up across tests
    // until someone clears them.
    static std::vector<std::string> log;
    return log;
}

void TestObject::Note(const char* operation)
{
    // An object named "a" that is drawn logs "a:Draw"; one without a name logs ":Draw".
    Log().push_back(m_name + ":" + operation);
}

int TestObject::Draw(CDC*, EditorViewOptions* options)
{
    m_lastZoom = options != nullptr ? options->m_Zoom : 0.0f;
    Note("Draw");
    return m_answer;
}

int TestObject::DrawTracker(CDC*, EditorViewOptions*, int handleCount)
{
    m_lastHandleCount = handleCount;
    Note("DrawTracker");
    return m_answer;
}

int TestObject::DrawOutline(CDC*, EditorViewOptions*, FigureRecord*)
{
    Note("DrawOutline");
    return m_answer;
}

int TestObject::Query(int code, void* data)
{
    Note(("Query" + std::to_string(code)).c_str());
    // Codes 18 and 27 are answered by the test's value and leave data untouched; other codes go to
    // the base.
    return code == 18 || code == 27 ? m_answer : CGroupFrame::Query(code, data);
}

int TestObject::GetRecord(DataRecord* out)
{
    Note("GetRecord");
    return CGroupFrame::GetRecord(out) != 0 ? m_answer : 0;
}

int TestObject::SetRecord(DataRecord* record)
{
    Note("SetRecord");
    // The base takes the record even when m_answer is 0, so a test can see a refusal after the
    // change.
    return CGroupFrame::SetRecord(record) != 0 ? m_answer : 0;
}

int TestObject::SaveState()
{
    Note("SaveState");
    return m_answer;
}

int TestObject::SetState(int state)
{
    m_lastState = state;
    Note("SetState");
    return m_answer;
}

int TestObject::SetValue(int value, void*)
{
    m_lastValue = value;
    Note("SetValue");
    return m_answer;
}

int TestObject::SetValueAndTarget(int value, int target)
{
    // Shares its two fields with SetState and SetValue; the log tells which of them ran.
    m_lastState = value;
    m_lastValue = target;
    Note("SetValueAndTarget");
    return m_answer;
}

int TestObject::Flip(int axisAngle, RECT* centre)
{
    m_lastAngle = axisAngle;
    m_lastCentre = centre != nullptr ? *centre : RECT{-1, -1, -1, -1};
    Note("Flip");
    return m_answer;
}

int TestObject::Rotate(int angle, RECT* centre)
{
    m_lastAngle = angle;
    m_lastCentre = centre != nullptr ? *centre : RECT{-1, -1, -1, -1};
    Note("Rotate");
    return m_answer;
}

int TestObject::ReleaseReferences()
{
    Note("Release");
    return m_answer;
}

int TestObject::RegisterReferences()
{
    Note("Register");
    return m_answer;
}
