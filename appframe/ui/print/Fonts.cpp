#include "appframe/ui/print/Fonts.h"

namespace appframe {

QFont ReferenceFont(const Font& font) {
    const bool mono = font.face == FontFace::Mono;
    QFont reference(mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    reference.setStyleHint(mono ? QFont::Monospace : QFont::SansSerif);
    // Without shaping there are no ligatures, which would hide "fi" from a search in the PDF.
    reference.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    reference.setHintingPreference(QFont::PreferNoHinting);
    reference.setKerning(false);
    reference.setPixelSize(kReferenceEm);
    reference.setBold(font.bold);
    reference.setItalic(font.italic);
    return reference;
}

}  // namespace appframe
