/*
 * Draws a leaderboard screen of at most one row from the entry given to Open, and reports its
 * closing to the owner. The entry is read only while the canvas is built, so a later score does
 * not change an open screen. PressClose just runs the callback; the canvas goes when the last
 * shared pointer to the overlay does.
 */
#include "platform/sdk/LeaderboardOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/OverlayUi.h"
#include "platform/sdk/Services.h"

namespace sdk {

std::shared_ptr<LeaderboardOverlay> LeaderboardOverlay::Open(engine::Engine& engine, const Entry& entry,
                                                             std::function<void()> onClose) {
    std::shared_ptr<LeaderboardOverlay> overlay(new LeaderboardOverlay());
    overlay->onClose_ = std::move(onClose);
    overlay->Build(engine, entry);
    return overlay;
}

void LeaderboardOverlay::Build(engine::Engine& engine, const Entry& entry) {
    engine::GameObject* root = overlay::OpenCanvas(engine, "LeaderboardOverlay");
    root_ = root;
    overlay::AddLabel(*root, "Title", Services::Text("LEADERBOARD_TITLE", "Leaderboard"), 220, 72)->bold = true;
    overlay::AddLabel(*root, "Subtitle", Services::Text("LEADERBOARD_SUBTITLE", "Total food fed to dragons"), 330, 40);
    // Tests whether a score exists, not its value, so a best of 0 still gets a row.
    if (entry.best) {
        const std::string header = Services::Text("LEADERBOARD_COLUMN_RANK", "Rank") + "    " +
                                   Services::Text("LEADERBOARD_COLUMN_PLAYER", "Player") + "    " +
                                   Services::Text("LEADERBOARD_COLUMN_SCORE", "Food fed");
        overlay::AddLabel(*root, "Header", header, 520, 38)->bold = true;
        // The rank is fixed at 1, as this is the board's only row: player "Ann" with 120 reads "1
        // Ann (You)    120" in the default texts.
        const std::string row = "1    " + entry.player + " (" + Services::Text("LEADERBOARD_YOU", "You") + ")    " +
                                std::to_string(*entry.best);
        overlay::AddLabel(*root, "Row1", row, 620, 44);
    } else {
        overlay::AddLabel(*root, "Empty",
                          Services::Text("LEADERBOARD_EMPTY", "No scores yet. Feed your dragon to get on the board!"),
                          620, 44, {960, 240});
    }
    // A strong reference here would let the button keep alive the very overlay whose destructor
    // removes the button.
    std::weak_ptr<LeaderboardOverlay> self = weak_from_this();
    overlay::AddButton(*root, "LeaderboardCloseButton", Services::Text("BUTTON_CLOSE", "Close"), {0, 1700}, {420, 130},
                       [self] {
                           if (auto o = self.lock()) o->PressClose();
                       });
}

LeaderboardOverlay::~LeaderboardOverlay() {
    if (engine::GameObject* root = root_.get()) root->engine().Destroy(root);
}

void LeaderboardOverlay::PressClose() {
    // The callback is moved to a local because running it may destroy this overlay, and onClose_
    // with it. Emptying the member first also makes a repeated press do nothing.
    std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose) onClose();
}

}  // namespace sdk
