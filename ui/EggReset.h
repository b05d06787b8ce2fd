#pragma once
// The test panel's reset, shared with the developer operations: every egg of the catalogue back to full
// health and for sale again (the gold egg, the starting egg, stays bought), and the coins collector locked.
// Nothing else changes: coins, tap power, diamonds, the selected egg, feed and level stay.
class DragonEggSetup;

void ResetEggs(const DragonEggSetup& setup);
