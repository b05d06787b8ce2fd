#pragma once
// The local leaderboard screen: a canvas above everything else with the board's title, the player's row
// (or a line saying there are no scores yet) and a close button.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class LeaderboardOverlay : public std::enable_shared_from_this<LeaderboardOverlay> {
public:
    struct Entry {
        std::string player;
        std::optional<long> best;
    };

    // `onClose` runs when the player presses the close button.
    static std::shared_ptr<LeaderboardOverlay> Open(engine::Engine& engine, const Entry& entry,
                                                    std::function<void()> onClose);
    ~LeaderboardOverlay();
    LeaderboardOverlay(const LeaderboardOverlay&) = delete;
    LeaderboardOverlay& operator=(const LeaderboardOverlay&) = delete;

    engine::GameObject* root() const { return root_.get(); }
    void PressClose();

private:
    LeaderboardOverlay() = default;
    void Build(engine::Engine& engine, const Entry& entry);

    std::function<void()> onClose_;
    engine::Ref<engine::GameObject> root_;
};

}  // namespace sdk
