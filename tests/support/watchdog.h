#pragma once

#include <unistd.h>

// Ends the test program if a step hangs (a read that waits for ever on a pipe without a
// writer), so that the fault shows as a failure rather than as a run that never ends.
class Watchdog
{
public:
    explicit Watchdog(unsigned seconds = 20) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
};
