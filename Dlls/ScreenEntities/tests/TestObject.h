// A screen object for the service window's tests: a plain rectangle of a chosen type code that
// notes which of its operations ran (in one log shared by all test objects) and answers what the
// test sets, so that a handler's walk and its arguments show.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Composites/CGroupFrame.h"

class TestObject : public CGroupFrame
{
public:
    TestObject(int32_t typeCode, RECT rect, const char* name = "");

    // The operations of every test object since the last Clear, as "name:operation".
    static std::vector<std::string>& Log();

    int GetTypeCode() override { return m_typeCode; }
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int Query(int code, void* data) override;
    int GetRecord(DataRecord* out) override;
    int SetRecord(DataRecord* record) override;
    int SaveState() override;
    int SetState(int state) override;
    int SetValue(int value, void* data) override;
    int SetValueAndTarget(int value, int target) override;
    int Flip(int axisAngle, RECT* centre) override;
    int ReleaseReferences() override;
    int RegisterReferences() override;
    int Rotate(int angle, RECT* centre) override;
    void SetInputOrder(int order) override { m_inputOrder = order; }
    int GetInputOrder() override { return m_inputOrder; }

    int m_answer = 1; // what the noted operations answer
    int m_lastHandleCount = 0;
    float m_lastZoom = 0.0f;
    int m_lastState = -1;
    int m_lastValue = -1;
    int m_lastAngle = -1;
    RECT m_lastCentre = {-1, -1, -1, -1}; // all -1: no reference rectangle was given

private:
    void Note(const char* operation);

    int32_t m_typeCode;
    std::string m_name;
    int m_inputOrder = -1;
};
