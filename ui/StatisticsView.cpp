#include "ui/StatisticsView.h"

#include <cmath>
#include <cstdint>

#include "audio/AudioManager.h"
#include "gameplay/EggHelper.h"
#include "localization/Lang.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "services/AnalyticsUtils.h"
#include "ui/widgets/SlideUpView.h"

namespace {

// Only a changed text is written, so an open panel costs a frame nothing while play is still.
void Put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

std::string Translation(const char* key, const char* english) {
    return Lang::Instance ? Lang::Instance->GetTranslation(key) : english;
}

std::string Fill(std::string pattern, const std::string& first, const std::string& second = "") {
    if (size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, first);
    if (size_t at = pattern.find("{1}"); at != std::string::npos) pattern.replace(at, 3, second);
    return pattern;
}

}  // namespace

std::string StatisticsView::PlayTimeText(double seconds) {
    // The file may hold any finite time; the hours stop at the largest count rather than overflow.
    const double minutesTotal = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds / 60) : 0;
    const double hours = std::floor(minutesTotal / 60);
    const int64_t minutes = int64_t(minutesTotal - hours * 60);
    if (hours < 1) return Fill(Translation("STATS_TIME_MINUTES", "{0} min"), Lang::Count(minutes));
    const int64_t wholeHours = hours >= 9.2e18 ? INT64_MAX : int64_t(hours);
    // From 10 000 hours on the hours are shown short, and minutes beside "12.3K h" would be noise.
    if (wholeHours >= 10000) return Fill(Translation("STATS_TIME_HOURS_ONLY", "{0} h"), Lang::Count(wholeHours));
    return Fill(Translation("STATS_TIME_HOURS", "{0} h {1} min"), Lang::Count(wholeHours), std::to_string(minutes));
}

void StatisticsView::ShowFigures(const Statistics& figures) {
    Put(tapsText, Lang::Count(figures.taps));
    Put(coinsText, Lang::Count(figures.coinsEarned));
    Put(eggsText, Lang::Count(figures.eggsCracked));
    Put(fedText, Lang::Count(figures.totalFed));
    Put(diamondsText, Lang::Count(figures.diamondsEarned));
    Put(timeText, PlayTimeText(figures.secondsPlayed));
}

void StatisticsView::Start() {
    engine::Ref<StatisticsView> self = this;
    if (openButton)
        _openListener = openButton->onClick.AddListener([self] {
            if (self) self->Open();
        });
    if (view)
        view->SetAnalyticsAction([self] {
            if (self) self->Closed();
        });
    ShowFigures(PlayerStatistics::Current());
}

void StatisticsView::Update() {
    if (!_open) return;
    ShowFigures(PlayerStatistics::Current());
    // A popup that closes over the panel, or an egg placed meanwhile, lets taps through again: the panel holds
    // them back for as long as it is up.
    EggHelper::AllowTappingOnCurrentEgg(false);
    EggHelper::AllowTappingOnCurrentDragon(false);
}

void StatisticsView::OnDestroy() {
    if (openButton && _openListener) openButton->onClick.RemoveListener(_openListener);
    _openListener = 0;
}

void StatisticsView::Open() {
    ShowFigures(PlayerStatistics::Current());
    _open = true;
    if (view) view->SlideUp();
    EggHelper::AllowTappingOnCurrentEgg(false);
    EggHelper::AllowTappingOnCurrentDragon(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(audio->interfaceClick, 1.0f);
    AnalyticsUtils::LogEvent("MAIN_open_statistics_screen");
}

// Run by the panel when it slides down (it plays the click itself).
void StatisticsView::Closed() {
    _open = false;
    EggHelper::AllowTappingOnCurrentEgg(true);
    EggHelper::AllowTappingOnCurrentDragon(true);
    AnalyticsUtils::LogEvent("MAIN_close_statistics_screen");
}
