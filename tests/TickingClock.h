#pragma once

#include "platform/Clock.h"

/// A clock that moves on by one second each time it is read, as the PC's
/// clock may between two steps of a save.
class TickingClock : public Clock
{
public:
    explicit TickingClock(LocalDateTime start) : m_time(start) {}
    [[nodiscard]] LocalDateTime now() const override
    {
        const LocalDateTime time = m_time;
        // Seconds stay below 60 for the few reads a test makes from :00.
        ++m_time.second;
        return time;
    }

private:
    mutable LocalDateTime m_time;
};
