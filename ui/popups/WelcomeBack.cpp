#include "ui/popups/WelcomeBack.h"

#include <algorithm>
#include <iterator>

#include "localization/CompactNumber.h"
#include "localization/Lang.h"
#include "platform/engine/ui/Text.h"

namespace {

// The body's label (PopupTemplates), canvas units; the sizes it may take, the largest that fits first.
constexpr float kBoxWidth = 800, kBoxHeight = 580;
constexpr float kFontSizes[] = {42, 38, 34, 30};
// The font's widest run of ordinary words, in ems a character (Cyrillic included), and its line height: on the
// safe side, since the window measures the text only when it draws it.
constexpr float kCharWidth = 0.6f, kLineHeight = 1.2f;

size_t Characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The largest size at which the lines, each wrapped on its own and a blank one under the headline, stay in the
// box. Every dragon hatched and hungry, with long Russian names, needs a smaller one than a single dragon.
float FittingFontSize(const std::vector<std::string>& lines) {
    for (float size : kFontSizes) {
        const size_t perLine = size_t(kBoxWidth / (kCharWidth * size));
        size_t rows = 1;
        for (const std::string& line : lines) rows += std::max<size_t>(1, (Characters(line) + perLine - 1) / perLine);
        if (float(rows) * kLineHeight * size <= kBoxHeight) return size;
    }
    return kFontSizes[std::size(kFontSizes) - 1];
}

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
    _text->fontSize = FittingFontSize(lines);
}
