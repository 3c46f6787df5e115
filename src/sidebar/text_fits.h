// Whether a one-line text fits a width in a font, as
// QFontMetrics::horizontalAdvance(text) <= room would say, without shaping
// the text where its characters' own advances settle it. Shaping a name
// (script runs, font fallback, kerning) costs tens of microseconds; the
// chunked fill asks it of every row of a whole large playlist. A text of
// characters that need no shaping (Latin, Greek, Cyrillic, Chinese and
// Japanese script, symbols) is as wide as the sum of their advances give or
// take its kerning: well inside or well outside the room, that sum answers;
// close to the edge, or holding any other character, the text is shaped.
// GUI thread (the font's engines live there); one per font.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include <vector>

namespace sidebar {

class TextFits {
public:
    explicit TextFits(const QFont& font);

    const QFont& font() const { return font_; }
    bool operator()(const QString& text, int room) const;

    // The texts the sums answered and those shaped (a test reads them).
    long long summed() const { return summed_; }
    long long shaped() const { return shaped_; }

private:
    // A character's advance, or a negative value for one that the sums
    // leave to shaping; filled in as characters come.
    float advance(char16_t c) const;

    QFont font_;
    QFontMetrics metrics_;
    QFontMetricsF exact_;
    bool plain_spacing_ = true;
    mutable std::vector<float> advances_;
    mutable long long summed_ = 0;
    mutable long long shaped_ = 0;
};

}  // namespace sidebar
