/*
 * Measures text by adding up the advances of its characters, each taken once per typeface from the
 * reference font and then kept as a share of the em in maps that the shared instance fills even in
 * const calls.
 */
#include "appframe/ui/print/QtTextMeasurer.h"

#include <QFontMetricsF>

#include "appframe/ui/print/Fonts.h"

namespace appframe {

const QtTextMeasurer& QtTextMeasurer::Instance() {
    static const QtTextMeasurer instance;
    return instance;
}

TextMetrics QtTextMeasurer::Measure(std::string_view text, const Font& font) const {
    Typeface& typeface = TypefaceOf(font);
    double width = 0;
    // Goes by whole code points, so a character outside the basic plane is measured once and not
    // as two surrogates.
    for (char32_t character : QString::fromUtf8(text).toStdU32String()) {
        const auto [entry, isNew] = typeface.advances.try_emplace(character);
        if (isNew) {
            const QFontMetricsF metrics(ReferenceFont(font));
            entry->second = metrics.horizontalAdvance(QString::fromUcs4(&character, 1)) / kReferenceEm;
        }
        width += entry->second;
    }
    return TextMetrics{width * font.stretch, typeface.ascent, typeface.descent}.Scaled(font.height);
}

QtTextMeasurer::Typeface& QtTextMeasurer::TypefaceOf(const Font& font) const {
    // References to map entries stay valid when others are added, so Measure may hold on to one.
    const auto [entry, isNew] = typefaces_.try_emplace({font.face, font.bold, font.italic});
    if (isNew) {
        const QFontMetricsF metrics(ReferenceFont(font));
        entry->second = {metrics.ascent() / kReferenceEm, metrics.descent() / kReferenceEm};
    }
    return entry->second;
}

}  // namespace appframe
