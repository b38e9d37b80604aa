// A test object of a part kind that holds the real record of that kind: it exchanges the record
// whole and its group record view as the real kinds do, notes its property dialog and anchoring in the shared log, and answers the test's dialog
// result.
#pragma once
#include <string>
#include <type_traits>

#include "Records/ScreenObjects/PartsRecord.h"
#include "TestObject.h"
#include "Window/GroupPartEdit.h"

template <typename Record> class KindTestPart : public TestObject
{
public:
    // The part's group record view, as the real kinds answer it.
    static constexpr int kGroupRecordView = 95;

    KindTestPart(int32_t typeCode, RECT rect, const char* name = "")
        : TestObject(typeCode, rect, name), m_label(name)
    {
        m_record.m_StartPoint = CPoint(rect.left, rect.top);
        m_record.m_EndPoint = CPoint(rect.right, rect.bottom);
    }

    Record& PartRecord() { return m_record; }

    int GetRecord(DataRecord* out) override
    {
        auto* record = dynamic_cast<Record*>(out);
        if (record == nullptr)
            return 0;
        *record = m_record;
        return 1;
    }
    int SetRecord(DataRecord* in) override
    {
        auto* record = dynamic_cast<Record*>(in);
        if (record == nullptr)
            return 0;
        m_record = *record;
        return 1;
    }
    // As the real kinds do, a part answers its list option to code 164 and adds its list numbers to
    // a combined record to code 167 (mixed ones become -1).
    int Query(int code, void* data) override
    {
        if constexpr (std::is_base_of_v<PartsRecord, Record>)
        {
            if (code == 164 && data != nullptr)
            {
                *static_cast<uint32_t*>(data) = m_record.m_CommentFlag;
                return 1;
            }
            if (auto* view = code == kGroupRecordView ? dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data)) : nullptr)
            {
                GroupPartEdit::FillView(*view, m_record);
                return 1;
            }
            if (auto* lists = code == 167 ? dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data)) : nullptr)
            {
                for (auto group : {&PartsRecord::m_FirstUserGroup, &PartsRecord::m_SecondUserGroup})
                    if (lists->*group != m_record.*group)
                        lists->*group = static_cast<uint32_t>(-1);
                return 1;
            }
        }
        return TestObject::Query(code, data);
    }
    int EditProperties() override
    {
        Log().push_back(m_label + ":EditProperties");
        return m_editAnswer;
    }
    int SetFlagAndAnchor(int* operation, int* bitNumber, RECT*) override
    {
        Log().push_back(m_label + ":Anchor" + std::to_string(*operation) + "/" + std::to_string(*bitNumber));
        return 1;
    }

    int UpdateFromRecord(int code, void* data) override
    {
        if constexpr (std::is_base_of_v<PartsRecord, Record>)
        {
            if (auto* view = code == kGroupRecordView ? dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data)) : nullptr)
            {
                Record next(m_record);
                GroupPartEdit::TakeView(next, *view);
                m_record = next;
                return 1;
            }
        }
        if (code != 20)
            return TestObject::UpdateFromRecord(code, data);
        Log().push_back(m_label + ":Update20=" + std::to_string(*static_cast<int32_t*>(data)));
        return 1;
    }
    int AcceptsUpdate(int, int) override { return m_accepts; }
    int OnPropertiesCancelled() override
    {
        Log().push_back(m_label + ":Cancelled");
        return 1;
    }

    int m_editAnswer = 1;
    int m_accepts = 1;

private:
    Record m_record;
    std::string m_label;
};
