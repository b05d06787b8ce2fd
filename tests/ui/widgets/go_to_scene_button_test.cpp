// The scene button: a click plays the interface click, loads the scene and reports the screen view of the
// scene entered, then the button's own event.
#include "platform/engine/ui/Image.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/GoToSceneButton.h"

using namespace widgets_test;

TEST_F(WidgetScene, ASceneButtonLoadsItsSceneAndLogsTheScreenViewThenItsEvent) {
    struct Case {
        SCENE_NAME scene;
        const char* name;
        const char* event;
    };
    for (Case c : {Case{SCENE_NAME::CoinsCollector, "CoinsCollector", "BUTTON_GO_TO_SCENE_CoinsCollector"},
                   Case{SCENE_NAME::TheEgg, "TheEgg", "BUTTON_GO_TO_SCENE_TheEgg"}}) {
        SCOPED_TRACE(c.name);
        analytics->events.clear();
        engine::GameObject* obj = nullptr;
        Load([&](engine::Engine& e, engine::Transform& canvas) {
            obj = AddPanel(e, canvas, "GoToScene", {200, 200});
            obj->AddComponent<GoToSceneButton>()->scene = c.scene;
        });
        Frame();
        const int clicksBefore = Clicks();
        engine().input().Press(obj->GetComponent<engine::RectTransform>()->GetScreenRect().center());
        Frame();  // the load is carried out at the end of this frame

        EXPECT_EQ(engine().activeSceneName(), c.name);
        EXPECT_EQ(SceneUtils::GetCurrentScene(), c.scene);
        EXPECT_EQ(Clicks(), clicksBefore + 1);
        ASSERT_EQ(analytics->events.size(), 2u);
        EXPECT_EQ(analytics->events[0].name, "fake_screen_view");
        EXPECT_EQ(analytics->events[0].parameters,
                  (sdk::AnalyticsParameters{{"fake_screen_name", c.name}, {"fake_screen_class", "FakeHostActivity"}}));
        EXPECT_EQ(analytics->events[1].name, c.event);
        EXPECT_TRUE(analytics->events[1].parameters.empty());
        engine().input().Release({});
        Frame();
    }
}
