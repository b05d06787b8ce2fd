#pragma once
// The statistics panel of the main screen: the player's lifetime figures (taps, coins earned, eggs cracked,
// food given, diamonds earned, time played), opened from its button and slid in by its SlideUpView. While it
// is open the figures follow play frame by frame; the egg and the dragon take no taps meanwhile, as under
// the other panels.
#include <string>

#include "persistence/PlayerStatistics.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class SlideUpView;

class StatisticsView : public engine::Component {
public:
    // Scene set-up.
    engine::Ref<SlideUpView> view;
    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Text> tapsText, coinsText, eggsText, fedText, diamondsText, timeText;

    bool IsOpen() const { return _open; }
    void Open();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The figures as the panel writes them, in the run's language: counts short from 10 000 up, the time as
    // "3 h 12 min" (minutes alone under an hour, hours alone from 10 000 hours).
    static std::string PlayTimeText(double seconds);
    void ShowFigures(const Statistics& figures);

private:
    void Closed();

    bool _open = false;
    int _openListener = 0;
};
