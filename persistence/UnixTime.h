#pragma once
// The Unix time the save file stamps, by the device clock.

// Whole seconds since 1970-01-01 00:00:00 UTC by the device clock, truncated toward zero. The save file
// keeps this as a 32-bit int; from 2038-01-19T03:14:08Z on it no longer fits, and the result stays at
// INT_MAX (and at INT_MIN before 1901) instead of wrapping to a date a century away.
int UnixTimeNow();
