// The UI model: canvas scaling, rect layout, sliders, and the event system's choice of target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

using namespace engine;

namespace {

// Compares all four sides with non-fatal checks, so one run shows every side that is off. The
// tolerance of a thousandth of a pixel absorbs float rounding from the canvas scaling.
void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// Gives each test a fresh engine holding one canvas and an event system, with helpers that place
// elements in canvas units and tap in screen pixels. Buttons made here report into clicks, so a
// test reads both who was hit and in what order.
class UITest : public ::testing::Test {
protected:
    // At 540x960 the reference 1080x1920 canvas has scale 0.5: one canvas unit is half a pixel.
    UITest() {
        canvasObj = e.CreateObject("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
        e.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }
    // Anchors and pivot all sit at the centre, so anchoredPosition is the offset from the parent's
    // centre to the element's own, in canvas units with y upwards. A null parent means the
    // fixture's canvas.
    GameObject* Element(const char* name, Transform* parent, Vec2 anchoredPosition, Vec2 size) {
        GameObject* o = e.CreateObject(name, parent ? parent : &canvasObj->transform());
        RectTransform::Ensure(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, anchoredPosition, size);
        return o;
    }
    // The listener keeps the name pointer, not a copy of the text, so the name must outlive the
    // button; the tests pass string literals.
    GameObject* ClickableImage(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* o = Element(name, parent, at, size);
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }
    // Takes pixels counted from the top left. Press and release get a frame each, so the event
    // system sees the button go down before it comes up; clicks can be checked as soon as this
    // returns.
    void Tap(Vec2 screenPx) {
        e.input().Press(screenPx);
        e.Step(1.0f / 60);
        e.input().Release(screenPx);
        e.Step(1.0f / 60);
    }

    // Pointers handed out by the engine are used by the tests but not deleted by them.
    Engine e;
    GameObject* canvasObj;
    Canvas* canvas;
    std::vector<std::string> clicks;
};

TEST_F(UITest, CanvasScaleFitsTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // Against 1080x1920, match 0 takes the width ratio and match 1 the height ratio; between them
    // the blend is geometric. 1080x1080 has ratios 1 and 0.5625, and halfway gives sqrt(0.5625) =
    // 0.75, not the average 0.78125. 2160x1920 has 2 and 1, hence sqrt(2).
    const Case cases[] = {{540, 960, 0.5f, 0.5f},   {1080, 1920, 0.5f, 1},     {1080, 1080, 0, 1},
                          {1080, 1080, 1, 0.5625f}, {1080, 1080, 0.5f, 0.75f}, {2160, 1920, 0.5f, std::sqrt(2.0f)}};
    for (const Case& c : cases) {
        e.application().screenWidth = c.w;
        e.application().screenHeight = c.h;
        canvas->matchWidthOrHeight = c.match;
        canvas->Refresh();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " " << c.match;
        // The canvas size is the screen in canvas units: 1080 pixels at scale 0.75 are 1440 units.
        // Values this large need the looser tolerance.
        EXPECT_NEAR(canvas->size().x, c.w / c.scale, 1e-2f);
        EXPECT_NEAR(canvas->size().y, c.h / c.scale, 1e-2f);
    }
}

TEST_F(UITest, ScreenRectsFollowAnchorsPivotParentsAndScale) {
    GameObject* full = e.CreateObject("Full", &canvasObj->transform());
    // With anchors at opposite corners, the size is added to the parent's own, so zero means
    // exactly as large as the parent.
    RectTransform::Ensure(*full).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ExpectRect(full->GetComponent<RectTransform>()->GetScreenRect(), 0, 0, 540, 960);

    GameObject* mid = Element("Mid", nullptr, {100, 50}, {200, 100});
    // The centre lies 100 units right of and 50 above the canvas centre: 270 + 50 = 320 and 480 -
    // 25 = 455 in pixels, as screen y runs downwards. Half of 100x50 taken off gives the corner
    // 270, 430.
    ExpectRect(mid->GetComponent<RectTransform>()->GetScreenRect(), 270, 430, 100, 50);

    GameObject* top = e.CreateObject("Top", &canvasObj->transform());
    RectTransform::Ensure(*top).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 200});
    ExpectRect(top->GetComponent<RectTransform>()->GetScreenRect(), 170, 0, 200, 100);

    // A child stretched inside a parent, then the parent scaled up round its pivot as a tween would.
    GameObject* inner = e.CreateObject("Inner", &mid->transform());
    // The negative size shrinks the stretched child: 200x100 less 20 each way is 180x80 units, or
    // 90x40 pixels.
    RectTransform::Ensure(*inner).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    ExpectRect(inner->GetComponent<RectTransform>()->GetScreenRect(), 275, 435, 90, 40);
    mid->transform().setLocalScale({2, 2, 1});
    // The parent's pivot stays at pixel 320, 455 while the child doubles to 180x80, so its corner
    // moves out to 320 - 90 = 230 and 455 - 40 = 415.
    ExpectRect(inner->GetComponent<RectTransform>()->GetScreenRect(), 230, 415, 180, 80);
}

TEST_F(UITest, ElementsKeepTheirAnchorsWhenTheScreenChanges) {
    GameObject* top = e.CreateObject("Top", &canvasObj->transform());
    RectTransform::Ensure(*top).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {400, 200});
    e.application().screenWidth = 1080;
    e.application().screenHeight = 1920;
    RectTransform* rt = top->GetComponent<RectTransform>();
    // Neither Refresh nor Step was called, so the rect must pick up the new screen size by itself.
    // The scale is now 1: x is (1080 - 400) / 2 = 340, and the 40 units below the top edge are 40
    // pixels.
    ExpectRect(rt->GetScreenRect(), 340, 40, 400, 200);
    EXPECT_NEAR(rt->anchoredPosition().y, -40, 1e-3f);
}

TEST_F(UITest, SliderKeepsItsValueInRangeAndMovesItsFill) {
    GameObject* bar = Element("Bar", nullptr, {0, 0}, {400, 40});
    auto* slider = bar->AddComponent<Slider>();
    GameObject* fillArea = e.CreateObject("Fill Area", &bar->transform());
    RectTransform::Ensure(*fillArea).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* fill = e.CreateObject("Fill", &fillArea->transform());
    fill->AddComponent<Image>();
    // Fill gets no Ensure call: the RectTransform fetched here has to come with the Image added
    // just before.
    slider->fillRect = fill->GetComponent<RectTransform>();
    // Both anchors start at x 0 with no extra width, so the fill is empty until the slider moves
    // its right anchor.
    fill->GetComponent<RectTransform>()->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    slider->setMaxValue(200);
    slider->setValue(50);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->anchorMax().x, 0.25f, 1e-6f);
    // The bar covers x 170 to 370, 200 pixels; a quarter of that from the left is 50.
    ExpectRect(fill->GetComponent<RectTransform>()->GetScreenRect(), 170, 470, 50, 20);
    slider->setValue(250);
    EXPECT_EQ(slider->value(), 200);
    slider->setValue(200);  // unchanged: no notification
    // Lowering the maximum pulls the value down from 200 to 80, and that counts as a change which
    // listeners hear of.
    slider->setMaxValue(80);
    EXPECT_EQ(slider->value(), 80);
    slider->setValue(-5);
    EXPECT_EQ(slider->value(), 0);
    slider->setWholeNumbers(true);
    slider->setValue(10.6f);
    EXPECT_EQ(slider->value(), 11);
    // Listeners get the value after clamping and rounding: 250 arrives as 200, -5 as 0 and 10.6 as
    // 11. Raising the maximum and turning on whole numbers left the value alone, so neither shows
    // up.
    EXPECT_EQ(changes, (std::vector<float>{50, 200, 80, 0, 11}));

    // A Filled image is cut by its fillAmount instead: 20 of 80 gives 0.25, and the right anchor
    // goes to 1 so that the rect spans the whole area and the fraction is not applied twice.
    fill->GetComponent<Image>()->type = ImageType::Filled;
    slider->setValue(20);
    EXPECT_NEAR(fill->GetComponent<Image>()->fillAmount, 0.25f, 1e-6f);
    EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax().x, 1);
}

TEST_F(UITest, InteractableSliderFollowsAPress) {
    GameObject* bar = Element("Bar", nullptr, {0, 0}, {400, 40});  // x 170..370 on screen
    bar->AddComponent<Image>();
    auto* slider = bar->AddComponent<Slider>();
    slider->setMaxValue(100);
    // 150 of the bar's 200 pixels lie left of the pointer, hence 75 of 100.
    e.input().Press({320, 480});
    e.Step(1.0f / 60);
    EXPECT_NEAR(slider->value(), 75, 1e-3f);
    // Held down and dragged, the handle keeps following the pointer.
    e.input().pointerPosition = {220, 480};
    e.Step(1.0f / 60);
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
    // From here on neither the end of the drag at 320 nor a new press at the left edge may move
    // the value; a live slider would go to 0 on that last tap.
    slider->interactable = false;
    e.input().Release({320, 480});
    e.Step(1.0f / 60);
    Tap({170, 480});
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
}

TEST_F(UITest, TheTopmostTargetGetsTheClick) {
    // In pixels "under" spans x 170 to 370 and "over" 220 to 420. The tap at 270 lies in both; the
    // one at 170 is exactly on the left edge of "under", which still counts as inside.
    ClickableImage("under", {0, 0}, {400, 400});
    ClickableImage("over", {100, 0}, {400, 400});  // later sibling: drawn over "under"
    Tap({270, 480});
    Tap({170, 480});  // only "under" reaches here
    Tap({10, 10});    // nothing
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

    // A canvas with a higher sorting order is on top even though it was made earlier... or later.
    GameObject* popupCanvas = e.CreateObject("Popup Canvas");
    popupCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    ClickableImage("popup", {0, 0}, {100, 100}, &popupCanvas->transform());
    // The order is changed between taps on the same point: at 10 the main canvas beats the popup's
    // 5, at 0 it loses.
    canvas->sortingOrder = 10;
    clicks.clear();
    Tap({270, 480});
    canvas->sortingOrder = 0;
    Tap({270, 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "popup"}));
}

TEST_F(UITest, ACoveringTargetWithoutHandlerBlocksWhatIsBelow) {
    ClickableImage("button", {0, 0}, {200, 200});
    // 1080x1920 units fill the whole 540x960 screen, so no tap can miss it.
    GameObject* blocker = Element("Blocker", nullptr, {0, 0}, {1080, 1920});
    auto* image = blocker->AddComponent<Image>();
    image->color = Color::clear();  // invisible, still takes the press
    Tap({270, 480});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(EventSystem::current(e)->IsPointerOverUI());

    // Three separate ways to let presses through: not a raycast target, inactive object, disabled
    // component. Each is undone before the next, so each tap proves one of them alone.
    image->raycastTarget = false;
    Tap({270, 480});
    image->raycastTarget = true;
    blocker->SetActive(false);
    Tap({270, 480});
    image->gameObject().SetActive(true);
    image->setEnabled(false);
    Tap({270, 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button", "button", "button"}));
    // No Step follows, so the answer has to come from the pointer's present position. The
    // blocker's image is still off, and the button only covers x 220 to 320.
    e.input().pointerPosition = {10, 10};
    EXPECT_FALSE(EventSystem::current(e)->IsPointerOverUI());
}

// The object keeps its first RectTransform and its Graphics at hand for raycasts; destroying them must
// show at once, and a second RectTransform must take over from a destroyed first.
TEST_F(UITest, RaycastsFollowDestroyedGraphicsAndRectTransforms) {
    ClickableImage("button", {0, 0}, {200, 200});
    GameObject* blocker = Element("Blocker", nullptr, {0, 0}, {1080, 1920});
    auto* image = blocker->AddComponent<Image>();
    Tap({270, 480});
    EXPECT_TRUE(clicks.empty());
    e.Destroy(image);
    e.Step(1.0f / 60);
    Tap({270, 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));

    GameObject* box = e.CreateObject("Box", &canvasObj->transform());
    auto* first = box->AddComponent<RectTransform>();
    auto* second = box->AddComponent<RectTransform>();
    // Only the second gets a size of its own, so the rect checked below shows which of the two is
    // in use.
    second->setSizeDelta({10, 20});
    EXPECT_EQ(box->rectTransform(), first);
    e.Destroy(first);
    // The first must be passed over as soon as Destroy is called, before the Step; the check after
    // the Step makes sure the answer still holds.
    EXPECT_EQ(box->rectTransform(), second);
    e.Step(1.0f / 60);
    EXPECT_EQ(box->rectTransform(), second);
    ExpectRect(LocalRectOf(*box), -5, -10, 10, 20);
    e.Destroy(second);
    e.Step(1.0f / 60);
    EXPECT_EQ(box->rectTransform(), nullptr);
    auto* third = box->AddComponent<RectTransform>();
    EXPECT_EQ(box->rectTransform(), third);
}

TEST_F(UITest, ClicksOnALabelReachTheButtonAboveIt) {
    GameObject* button = ClickableImage("button", {0, 0}, {300, 100});
    GameObject* label = e.CreateObject("Label", &button->transform());
    label->AddComponent<Text>()->text = "Buy";
    // The label covers the button completely, so the Text takes the hit and the click has to
    // travel up to the parent that handles it.
    RectTransform::Ensure(*label).Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Tap({270, 480});
    button->GetComponent<Button>()->interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(UITest, PointerTriggersFireWhileTheButtonComponentIsOff) {
    GameObject* button = ClickableImage("button", {0, 0}, {300, 100});
    auto* trigger = button->AddComponent<EventTrigger>();
    std::vector<std::string> events;
    trigger->Add(EventTriggerType::PointerDown, [&](const PointerEventData&) { events.push_back("down"); });
    trigger->Add(EventTriggerType::PointerClick, [&](const PointerEventData& d) {
        events.push_back("click");
        EXPECT_EQ(d.pointerPress, button);
    });
    // On release the click is delivered before the up event, as the expected order below shows.
    trigger->Add(EventTriggerType::PointerUp, [&](const PointerEventData&) { events.push_back("up"); });
    button->GetComponent<Button>()->setEnabled(false);
    Tap({270, 480});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "up"}));
}

TEST_F(UITest, ButtonTintShowsItsState) {
    GameObject* button = ClickableImage("button", {0, 0}, {300, 100});
    auto* image = button->GetComponent<Image>();
    auto* b = button->GetComponent<Button>();
    // The tint follows the button's state during a Step, whereas disabling the component puts
    // white back at once, which is why the last check needs no Step.
    e.Step(1.0f / 60);
    EXPECT_EQ(image->drawColor(), Color::white());
    b->interactable = false;
    e.Step(1.0f / 60);
    EXPECT_EQ(image->drawColor(), b->colors.disabledColor);
    b->setEnabled(false);
    EXPECT_EQ(image->drawColor(), Color::white());
}

}  // namespace
