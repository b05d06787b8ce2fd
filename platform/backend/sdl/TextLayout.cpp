/*
 * Lays out rich text in two passes. The first cuts each span into word and space tokens and feeds
 * them to a LineBreaker, which measures them and decides where lines end. The second joins
 * neighbouring tokens of one style into runs, placed from the left edge and the top of the block.
 * Alignment comes last, because it needs the finished width of each line and the height of all of
 * them.
 */
#include "platform/backend/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

struct Token {
    std::string text;
    TextStyle style;
    bool space = false;
    int width = 0;
};

struct Line {
    std::vector<Token> tokens;
    int width = 0;
};

FontKey KeyOf(const TextStyle& s) { return {s.size, s.bold, s.italic}; }

// No font or empty text measures as 0 wide, so layout carries on with zero widths.
int Measure(FontCache& fonts, const TextStyle& style, const std::string& text) {
    TTF_Font* font = fonts.Get(KeyOf(style));
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Words and the spaces between them, each its own token.
void Tokenise(const TextSpan& span, std::vector<Token>& out) {
    const std::string& t = span.text;
    for (size_t i = 0; i < t.size();) {
        // Only blanks and tabs separate words; "a  b" gives the tokens "a", "  " and "b".
        bool space = t[i] == ' ' || t[i] == '\t';
        size_t j = i;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t') == space) ++j;
        out.push_back({t.substr(i, j - i), span.style, space, 0});
        i = j;
    }
}

// Fills lines token by token. There is at least one line from construction until Finish moves them
// out, so lines_.back() is valid throughout; a maxWidth_ of 0 turns wrapping off.
class LineBreaker {
public:
    LineBreaker(FontCache& fonts, int maxWidth) : fonts_(fonts), maxWidth_(maxWidth) { lines_.emplace_back(); }

    // `wrapped` tells a break forced by the width from one written in the text; after a written
    // one, leading spaces are kept as indentation.
    void NewLine(bool wrapped) {
        TrimTrailingSpace();
        lines_.emplace_back();
        wrapped_ = wrapped;
    }
    void Add(Token token) {
        token.width = Measure(fonts_, token.style, token.text);
        Line& line = lines_.back();
        if (token.space) {
            if (wrapped_ && line.tokens.empty()) return;  // a wrapped line starts at its first word
            // Spaces may run past the width: they are trimmed if the line ends there.
            Append(std::move(token));
            return;
        }
        // With a width of 100, a line of 60 and a word of 50, the word moves down. A line holding
        // only spaces is not left, as that would put a blank line before the word. NewLine may
        // reallocate lines_, so `line` must not be used after this.
        if (maxWidth_ > 0 && line.width + token.width > maxWidth_ && HasWord(line)) NewLine(true);
        // Breaks a word that is still too wide: 250 in a width of 100 becomes roughly 100, 100 and
        // 50. If nothing can be split off, the loop stops and the rest is appended whole.
        while (maxWidth_ > 0 && token.width > maxWidth_ - lines_.back().width) {
            Token head = SplitFitting(token, maxWidth_ - lines_.back().width);
            if (head.text.empty()) break;
            Append(std::move(head));
            NewLine(true);
        }
        Append(std::move(token));
    }
    std::vector<Line> Finish() {
        TrimTrailingSpace();
        return std::move(lines_);
    }

private:
    static bool HasWord(const Line& line) {
        return std::any_of(line.tokens.begin(), line.tokens.end(), [](const Token& t) { return !t.space; });
    }
    void Append(Token token) {
        lines_.back().width += token.width;
        lines_.back().tokens.push_back(std::move(token));
    }
    // Takes the width off along with the token, so that trailing spaces count neither in the
    // block's width nor in centring.
    void TrimTrailingSpace() {
        Line& line = lines_.back();
        while (!line.tokens.empty() && line.tokens.back().space) {
            line.width -= line.tokens.back().width;
            line.tokens.pop_back();
        }
    }
    // Takes off the front of a too-long word what fits in `room` (at least one character on an empty line).
    Token SplitFitting(Token& token, int room) {
        TTF_Font* font = fonts_.Get(KeyOf(token.style));
        int extent = 0, count = 0;
        // Leading spaces may already be wider than the box, so the room is held at 0 or more.
        if (!font || TTF_MeasureUTF8(font, token.text.c_str(), std::max(room, 0), &extent, &count) != 0) return {};
        size_t bytes = 0;
        // The count is in characters, so it is turned into bytes by stepping over UTF-8
        // continuation bytes (10xxxxxx): 2 characters of "éa" are 3 bytes.
        for (int n = 0; n < count && bytes < token.text.size(); ++n) {
            ++bytes;
            while (bytes < token.text.size() && (static_cast<unsigned char>(token.text[bytes]) & 0xC0) == 0x80) ++bytes;
        }
        // Even a character wider than the box is taken on an empty line; otherwise the word could
        // never get any shorter.
        if (bytes == 0 && lines_.back().tokens.empty()) {
            bytes = 1;
            while (bytes < token.text.size() && (static_cast<unsigned char>(token.text[bytes]) & 0xC0) == 0x80) ++bytes;
        }
        Token head{token.text.substr(0, bytes), token.style, false, 0};
        head.width = Measure(fonts_, head.style, head.text);
        token.text.erase(0, bytes);
        token.width = Measure(fonts_, token.style, token.text);
        return head;
    }

    FontCache& fonts_;
    int maxWidth_;
    bool wrapped_ = false;
    std::vector<Line> lines_;
};

// For a room of 100 and 60 used, the offsets are 0, 20 and 40. They turn negative when the text is
// larger than the room, so centred text sticks out on both sides.
int AlignOffset(int room, int used, int part) {  // part: 0 start, 1 centre, 2 end
    return part == 0 ? 0 : part == 1 ? (room - used) / 2 : room - used;
}

// Runs of one style for one line, placed left to right from x = 0; returns the line's height.
int PlaceLine(const Line& line, const TextStyle& base, int top, FontCache& fonts, std::vector<PlacedRun>& out) {
    int ascent = 0, skip = 0;
    auto metrics = [&](const TextStyle& s) {
        if (TTF_Font* f = fonts.Get(KeyOf(s))) {
            ascent = std::max(ascent, TTF_FontAscent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        }
    };
    // A blank line has no tokens to measure, so the base style gives it its height.
    if (line.tokens.empty()) metrics(base);
    for (const Token& t : line.tokens) metrics(t.style);
    int x = 0;
    for (size_t i = 0; i < line.tokens.size();) {
        PlacedRun run{"", KeyOf(line.tokens[i].style), line.tokens[i].style.color};
        size_t j = i;
        for (; j < line.tokens.size() && line.tokens[j].style == line.tokens[i].style; ++j)
            run.text += line.tokens[j].text;
        TTF_Font* f = fonts.Get(run.font);
        // The joined text is measured anew rather than summing token widths, since kerning can
        // apply across the joins.
        if (f) TTF_SizeUTF8(f, run.text.c_str(), &run.width, &run.height);
        run.x = x;
        // Puts all runs of the line on one baseline: beside an ascent of 20, a run with an ascent
        // of 12 starts 8 pixels lower.
        run.y = top + ascent - (f ? TTF_FontAscent(f) : 0);
        x += run.width;
        out.push_back(std::move(run));
        i = j;
    }
    return skip;
}

}  // namespace

TextBlock LayoutText(const std::string& richText, const TextBox& box, FontCache& fonts) {
    TextStyle base{box.fontSize, box.bold, false, std::nullopt};
    LineBreaker breaker(fonts, box.wrap ? box.width : 0);
    std::vector<Token> tokens;
    for (const TextSpan& span : ParseRichText(richText, base, box.sizeScale)) {
        if (span.lineBreak) {
            breaker.NewLine(false);
            continue;
        }
        tokens.clear();
        Tokenise(span, tokens);
        for (Token& t : tokens) breaker.Add(std::move(t));
    }
    std::vector<Line> lines = breaker.Finish();

    TextBlock block;
    int top = 0;
    // Holds the index of each line's first run, plus one closing entry, so line l owns the runs
    // from lineStart[l] up to lineStart[l + 1].
    std::vector<size_t> lineStart;
    for (const Line& line : lines) {
        lineStart.push_back(block.runs.size());
        top += PlaceLine(line, base, top, fonts, block.runs);
        block.width = std::max(block.width, line.width);
    }
    block.height = top;
    lineStart.push_back(block.runs.size());

    // The alignment is read as a grid of three rows by three columns: a value of 5 gives row 1 and
    // column 2, centred vertically and set to the right.
    int a = int(box.align);
    int dy = AlignOffset(box.height, block.height, a / 3);
    for (size_t l = 0; l + 1 < lineStart.size(); ++l) {
        size_t b = lineStart[l], e = lineStart[l + 1];
        // The right edge of the line's last run; a line without runs uses 0 and has nothing to
        // shift.
        int used = e > b ? block.runs[e - 1].x + block.runs[e - 1].width : 0;
        int dx = AlignOffset(box.width, used, a % 3);
        for (size_t k = b; k < e; ++k) {
            block.runs[k].x += dx;
            block.runs[k].y += dy;
        }
    }
    return block;
}

}  // namespace engine
