#include "sidebar/text_fits.h"

#include <QChar>

#include <cmath>
#include <limits>

namespace sidebar {

namespace {

constexpr float UNKNOWN = std::numeric_limits<float>::quiet_NaN();
constexpr float SHAPED = -1.0f;

// Scripts whose characters keep their own advance in a line: no joining,
// reordering or conjoining forms.
bool keeps_own_advance(QChar::Script script) {
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

}  // namespace

TextFits::TextFits(const QFont& font)
    : font_(font),
      metrics_(font),
      exact_(font),
      plain_spacing_(font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
                     font.capitalization() == QFont::MixedCase),
      advances_(plain_spacing_ ? 0x10000 : 0, UNKNOWN) {}

float TextFits::advance(char16_t c) const {
    float& known = advances_[c];
    if (std::isnan(known)) {
        const QChar ch(c);
        const bool own = c >= 0x20 && c != 0x7f && !ch.isSurrogate() && c != QChar::LineSeparator &&
                         c != QChar::ParagraphSeparator && keeps_own_advance(ch.script());
        known = own ? float(exact_.horizontalAdvance(ch)) : SHAPED;
    }
    return known;
}

bool TextFits::operator()(const QString& text, int room) const {
    if (plain_spacing_) {
        double sum = 0;
        bool summable = true;
        for (const QChar ch : text) {
            const float a = advance(ch.unicode());
            if (a < 0) {
                summable = false;
                break;
            }
            sum += a;
        }
        if (summable) {
            // Kerning and ligatures narrow a line, by a few percent in a
            // heavily kerned one, and seldom widen it by more than a pixel;
            // the shaped width is rounded by half of one.
            if (sum + 2.0 + sum * 0.02 <= room) {
                ++summed_;
                return true;
            }
            if (sum - 2.0 - sum * 0.1 > room) {
                ++summed_;
                return false;
            }
        }
    }
    ++shaped_;
    return metrics_.horizontalAdvance(text) <= room;
}

}  // namespace sidebar
