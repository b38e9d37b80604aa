// The record-kind rows of the formats whose parts carry trigger conditions: the harness's services with
// the trigger-condition double beside them, and a row's test named by the row.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "RecordKindHarness.h"
#include "TriggerConditionDouble.h"

class ConditionRecordKindRows : public ::testing::TestWithParam<RecordKindRow>
{
protected:
    RecordKindServices m_services;
    TriggerConditionDouble m_conditions{m_services.services.m_process, m_services.devices};
};

// The name of a row's test, for the suite's instantiation.
inline std::string RecordKindRowName(const ::testing::TestParamInfo<RecordKindRow>& info)
{
    return RecordKindHarness::NameOf(info.param);
}
