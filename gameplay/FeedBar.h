#pragma once
// The dragon's feed against its maximum, shown once the egg has hatched. It follows every feeding and the
// hunger applied at start.
#include "gameplay/LevelBar.h"

class FeedBar : public LevelBar {
public:
    static engine::Ref<FeedBar> Instance;

    void UpdateCurrentPoints();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void ResetStatics() { Instance.reset(); }
};
