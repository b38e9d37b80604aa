// How a series build numbers the requests its service window answers: rows from the number a sender
// of the series uses to the contract message the window's map names, and the numbers the series does
// not answer at all (the sender gets 0). The window applies them before its message map, so every
// request keeps one handler whatever number a series gives it.
#pragma once
#include <cstdint>

struct MessageRow
{
    uint32_t seriesNumber;
    uint32_t contractMessage;
};

struct MessageRoutes
{
    const MessageRow* rows;
    int32_t rowCount;
    const uint32_t* unanswered;
    int32_t unansweredCount;

    // The contract message a series number reaches: a moved number its row's message, an unanswered
    // one false, any other number itself.
    bool Route(uint32_t& message) const
    {
        for (int32_t i = 0; i < rowCount; ++i)
        {
            if (rows[i].seriesNumber == message)
            {
                message = rows[i].contractMessage;
                return true;
            }
        }
        for (int32_t i = 0; i < unansweredCount; ++i)
        {
            if (unanswered[i] == message)
                return false;
        }
        return true;
    }
    // The number under which a sender of the series reaches a contract message (the reverse row).
    uint32_t SeriesNumberOf(uint32_t contractMessage) const
    {
        for (int32_t i = 0; i < rowCount; ++i)
        {
            if (rows[i].contractMessage == contractMessage)
                return rows[i].seriesNumber;
        }
        return contractMessage;
    }
};

// The routes of a series that numbers every request as the contract does.
constexpr MessageRoutes kContractRoutes = {nullptr, 0, nullptr, 0};
