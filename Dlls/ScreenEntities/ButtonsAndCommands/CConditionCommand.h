// A command with no device address of its own (print and script commands): its references are its
// first condition and the common address. Without a usable condition it can never run, which the
// check counts as an address problem whatever the condition kind; a usable condition's addresses are
// entered as read. As an action it checks nothing.
#pragma once
#include "ButtonsAndCommands/CCommandPart.h"

template <class KindRecord> class CConditionCommand : public CCommandPart<KindRecord>
{
protected:
    using Base = CCommandPart<KindRecord>;
    using typename Base::ProblemNaming;

    PartAddressSet AddressSet(KindRecord& record) override
    {
        PartAddressSet set;
        set.Add(record.m_ReferenceHandle);
        return set;
    }
    void CheckKindAddresses(ObjectListsRecord&, int32_t&, const ProblemNaming&) override {}
    void CheckCondition(ObjectListsRecord& check, int32_t& problem) override
    {
        Base::CheckConditionUse(PartFields::ConditionNumber(this->m_record, 1), 1, check.AddressProblemCount(), check,
                                problem, PartFields::Name(this->m_record));
    }
    bool LabelOf(uint32_t& value, BOOL& isNumber) override
    {
        value = 0;
        isNumber = FALSE;
        return false;
    }
    void FillAddressInfo(ObjectTextRecord&) override {}
};
