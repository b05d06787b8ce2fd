#pragma once
// The local rating dialog: five stars, "Submit" and "Not now". Either button closes it.
#include <array>
#include <functional>
#include <memory>

#include "platform/engine/Object.h"

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class ReviewDialog : public std::enable_shared_from_this<ReviewDialog> {
public:
    // `onClosed` gets the stars chosen (1..5) when submitted, 0 when put off.
    static std::shared_ptr<ReviewDialog> Open(engine::Engine& engine, std::function<void(int stars)> onClosed);
    ~ReviewDialog();
    ReviewDialog(const ReviewDialog&) = delete;
    ReviewDialog& operator=(const ReviewDialog&) = delete;

    engine::GameObject* root() const { return root_.get(); }
    int stars() const { return rating_; }
    void PressStar(int stars);
    void PressSubmit() { Close(rating_); }
    void PressLater() { Close(0); }

private:
    ReviewDialog() = default;
    void Build(engine::Engine& engine);
    void ShowStars();
    void Close(int stars);

    std::function<void(int)> onClosed_;
    engine::Ref<engine::GameObject> root_;
    std::array<engine::Ref<engine::Button>, 5> stars_;
    engine::Ref<engine::Button> submit_;
    int rating_ = 0;
};

}  // namespace sdk
