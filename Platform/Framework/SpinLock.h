// A lock held for a few instructions (a look-up in a table, a block taken from a list). Taking and
// leaving it is one atomic operation each, where the system's slim lock is a call into the system
// that, under Wine, also wakes the lock's waiting queue at every release: a cost paid for each
// message a window receives. Readers share it; a writer that waits keeps new readers out until it
// has had its turn. A waiter spins briefly, then gives the rest of its time slice up. All zeros is
// the free lock, so a static one serves before any constructor has run. Not recursive.
#pragma once
#include <windows.h>
#include <atomic>

class SpinLock
{
public:
    void Lock()
    {
        for (int spins = 0;; ++spins)
        {
            long state = m_state.load(std::memory_order_relaxed);
            if ((state & ~kWriterWaits) == 0)
            {
                if (m_state.compare_exchange_weak(state, kWriterHolds, std::memory_order_acquire))
                    return;
            }
            else if ((state & kWriterWaits) == 0)
                m_state.compare_exchange_weak(state, state | kWriterWaits, std::memory_order_relaxed);
            Pause(spins);
        }
    }
    void Unlock() { m_state.store(0, std::memory_order_release); }

    void LockShared()
    {
        for (int spins = 0;; ++spins)
        {
            long state = m_state.load(std::memory_order_relaxed);
            if ((state & (kWriterHolds | kWriterWaits)) == 0 &&
                m_state.compare_exchange_weak(state, state + kReader, std::memory_order_acquire))
                return;
            Pause(spins);
        }
    }
    void UnlockShared() { m_state.fetch_sub(kReader, std::memory_order_release); }

private:
    static constexpr long kWriterHolds = 1;
    static constexpr long kWriterWaits = 2;
    static constexpr long kReader = 4;

    static void Pause(int spins)
    {
        if (spins < 64)
            YieldProcessor();
        else
            ::SwitchToThread();
    }

    std::atomic<long> m_state{0};
};
