// The pulsing icon: from its scene scale to 1.5 in a second and back in the next, for ever, until its object
// goes.
#include "platform/tween/TweenManager.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/GameIconAnim.h"

using namespace widgets_test;

TEST_F(WidgetScene, TheIconPulsesBetweenItsScaleAndOneAndAHalfEveryTwoSeconds) {
    engine::GameObject* icon = nullptr;
    Load([&](engine::Engine& e, engine::Transform& canvas) {
        icon = AddPanel(e, canvas, "Icon", {100, 100});
        icon->transform().setLocalScale({0.8f, 0.8f, 0.8f});
        icon->AddComponent<GameIconAnim>();
    });
    Frame();  // starts; the tween reads its start scale on the next step
    auto scale = [&] { return icon->transform().localScale().x; };
    float peak = 0, low = 10;
    for (int i = 0; i < 240; ++i) {  // four seconds: two pulses
        Frame();
        peak = std::max(peak, scale());
        low = std::min(low, scale());
        if (i == 59) {
            EXPECT_NEAR(scale(), 1.5f, 1e-3f) << "the top of the first pulse, a second in";
        }
        if (i == 119) {
            EXPECT_NEAR(scale(), 0.8f, 1e-3f) << "back at its own scale two seconds in";
        }
    }
    EXPECT_NEAR(peak, 1.5f, 1e-3f);
    EXPECT_NEAR(low, 0.8f, 1e-3f);
    EXPECT_EQ(icon->transform().localScale().y, scale()) << "the scale stays uniform";

    auto& tweens = tween::TweenManager::Of(engine());
    EXPECT_EQ(tweens.activeCount(), 1u);
    engine().Destroy(icon);
    Frames(2);
    EXPECT_EQ(tweens.activeCount(), 0u);
}
