/*
 * Runs the rating dialog from opening to its single closing report. Open builds the overlay, a
 * star press stores the rating and repaints, and Submit or Not now passes the result to the
 * callback. Destroying the dialog removes its objects from the scene.
 */
#include "platform/sdk/ReviewDialog.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/OverlayUi.h"
#include "platform/sdk/Services.h"

namespace sdk {
namespace {

constexpr engine::Color kStarOn{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kStarOff{0.45f, 0.45f, 0.5f, 1.0f};

}  // namespace

std::shared_ptr<ReviewDialog> ReviewDialog::Open(engine::Engine& engine, std::function<void(int)> onClosed) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ReviewDialog> dialog(new ReviewDialog());
    dialog->onClosed_ = std::move(onClosed);
    // Build takes a weak pointer to the dialog, so it has to run after a shared pointer owns it.
    dialog->Build(engine);
    return dialog;
}

// `self` guards every button: the dialog may be let go of from inside a click.
void ReviewDialog::Build(engine::Engine& engine) {
    engine::GameObject* root = overlay::OpenCanvas(engine, "ReviewDialog");
    root_ = root;
    std::weak_ptr<ReviewDialog> self = weak_from_this();
    overlay::AddLabel(*root, "Title", Services::Text("REVIEW_TITLE", "Rate the game"), 560, 64)->bold = true;
    overlay::AddLabel(*root, "Question",
                      Services::Text("REVIEW_QUESTION", "Enjoying Dragon Egg? Tap a star to rate it."), 720, 40,
                      {900, 200});
    for (int i = 1; i <= 5; ++i) {
        // Centres run from -340 to 340 in steps of 170, with star 3 at 0; at 150 wide, neighbours
        // are 20 apart.
        auto* star = overlay::AddButton(*root, "ReviewStar" + std::to_string(i), "\u2605", {(i - 3) * 170.0f, 900},
                                        {150, 150}, [self, i] {
                                            if (auto d = self.lock()) d->PressStar(i);
                                        });
        stars_[i - 1] = star;
    }
    submit_ = overlay::AddButton(*root, "ReviewSubmitButton", Services::Text("REVIEW_BUTTON_SUBMIT", "Submit"),
                                 {0, 1120}, {420, 130}, [self] {
                                     if (auto d = self.lock()) d->PressSubmit();
                                 });
    overlay::AddButton(*root, "ReviewLaterButton", Services::Text("REVIEW_BUTTON_LATER", "Not now"), {0, 1280},
                       {420, 130}, [self] {
                           if (auto d = self.lock()) d->PressLater();
                       });
    // Needs the stars and the submit button in place; with rating 0 it greys all five and disables
    // Submit.
    ShowStars();
}

ReviewDialog::~ReviewDialog() {
    // The reference yields null if the root is already gone.
    if (engine::GameObject* root = root_.get()) root->engine().Destroy(root);
}

void ReviewDialog::PressStar(int stars) {
    // Out-of-range calls are pulled in: 0 becomes 1 and 7 becomes 5.
    rating_ = std::clamp(stars, 1, 5);
    ShowStars();
}

void ReviewDialog::ShowStars() {
    for (int i = 0; i < 5; ++i)
        if (engine::Button* star = stars_[i].get())
            if (engine::Text* label = overlay::LabelOf(*star)) label->color = i < rating_ ? kStarOn : kStarOff;
    // Nothing to submit until a star is chosen.
    if (engine::Button* submit = submit_.get()) submit->interactable = rating_ > 0;
}

void ReviewDialog::Close(int stars) {
    // The owner usually lets go of the dialog from inside the callback.
    std::function<void(int)> onClosed = std::move(onClosed_);
    // A moved-from function has no guaranteed state; clearing it makes a second close report
    // nothing.
    onClosed_ = nullptr;
    if (onClosed) onClosed(stars);
}

}  // namespace sdk
