#include "ui/popups/WelcomeBack.h"

#include "localization/CompactNumber.h"
#include "localization/Lang.h"
#include "platform/engine/ui/Text.h"

namespace {

// Up to this many lines the body's text keeps its full size; every dragon hatched and hungry needs a smaller one.
constexpr size_t kRoomyLines = 6;
constexpr float kFontSize = 42;
constexpr float kSmallFontSize = 36;

std::string CollectorMissedLine(const CollectorAway& c, int language, const localization::Translate& translate) {
    const std::string missed = localization::CompactNumber::Format(c.Missed(), language);
    if (c.FullBeforeAway()) return localization::Fill(translate("WELCOME_COLLECTOR_FULL_BEFORE"), {missed});
    const std::optional<int> full = c.FullForMinutes();
    const std::string since = localization::FormatDuration(int64_t(full.value_or(0)) * 60, language, translate);
    return localization::Fill(translate("WELCOME_COLLECTOR_FULL_SINCE"), {since, missed});
}

}  // namespace

std::vector<std::string> WelcomeBackLines(const AwayFigures& figures, int language,
                                          const localization::Translate& translate) {
    auto count = [language](int64_t n) { return localization::CompactNumber::Format(n, language); };
    if (figures.clockWentBack) return {translate("WELCOME_CLOCK_CHANGED"), translate("WELCOME_CLOCK_NOTHING")};
    std::vector<std::string> lines;
    const std::string away = localization::FormatDuration(figures.awaySeconds.value_or(0), language, translate);
    lines.push_back(localization::Fill(translate("WELCOME_AWAY"), {away}));
    if (figures.collector && figures.collector->unlocked) {
        const CollectorAway& c = *figures.collector;
        lines.push_back(localization::Fill(translate("WELCOME_COLLECTOR_EARNED"), {count(c.Earned())}));
        if (c.Missed() > 0) lines.push_back(CollectorMissedLine(c, language, translate));
    }
    for (const DragonHunger& dragon : figures.hunger) {
        if (dragon.Lost() <= 0) continue;
        const std::string name = translate(std::string("DRAGON_NAME_") + EggTypeName(dragon.egg));
        lines.push_back(localization::Fill(translate("WELCOME_DRAGON_HUNGER"), {name, count(dragon.Lost())}));
    }
    lines.push_back(translate(figures.dailyDiamond ? "WELCOME_DAILY_GRANTED" : "WELCOME_DAILY_NOT_DUE"));
    return lines;
}

void Popup_BodyWelcomeBack::Start() {
    if (!_text) return;
    const std::optional<AwayFigures>& figures = AwayReport::Taken();
    if (!figures) return;
    Lang* lang = Lang::Instance.get();
    const int language = lang ? lang->_language : 0;
    const std::vector<std::string> lines = WelcomeBackLines(
        *figures, language, [lang](const std::string& key) { return lang ? lang->GetTranslation(key) : key; });
    // The headline in bold, a blank line under it, then one line a figure.
    std::string text = "<b>" + lines.front() + "</b>\n";
    for (size_t i = 1; i < lines.size(); ++i) text += "\n" + lines[i];
    _text->text = text;
    _text->fontSize = lines.size() > kRoomyLines ? kSmallFontSize : kFontSize;
}
