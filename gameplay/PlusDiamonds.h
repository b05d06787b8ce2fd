#pragma once
// The diamond pickup: bursts like the candy cane, then credits _diamondsToAdd to the wallet.
#include "gameplay/PlusSpawner.h"

class PlusDiamonds : public PlusSpawner {
public:
    void OnClick() override;

    int _diamondsToAdd = 1;
};
