/*
 * Lets the user edit a section of any kind and describes sections in lines of text. Edit picks the
 * dialog by the section's kind; the dialog gets the section to start from, and the result is
 * assigned to the section only after OK. The polygon goes its own way through a sheet with two
 * pages, while the other kinds share EditDimensions. FillDialogTexts only reads the section and
 * builds its lines with the small text helpers.
 */
#include "colapp/dialogs/sections/SectionEditing.h"

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/Centimetres.h"
#include "colapp/dialogs/sections/DimensionDialogs.h"
#include "colapp/dialogs/sections/SPolygonPunktePage.h"
#include "colapp/dialogs/sections/SPolygonStabePage.h"
#include "resources/colinput/SectionDialogs.h"
#include "resources/colprint/Texts.h"

namespace colapp {
namespace {

using namespace appframe;

// Taking the dialog by reference keeps the derived dialog whole. The names must be set before
// DoModal, while Assign waits for OK, so Cancel leaves the section untouched.
bool EditDimensions(ZPLRQuerschnitt& section, const NameList& usedNames, SQuerschnittDlg&& dialog) {
    dialog.SetNameList(usedNames);
    if (!dialog.DoModal()) return false;
    section.Assign(dialog.GetQuerschnitt());
    return true;
}

bool EditPolygon(ZPLRPolygon& polygon, const NameList& usedNames, QWidget* parent) {
    ZPropertySheet sheet(text::KindPolygon, parent);
    // The outline page comes first because the second page is built from its polygon, not from the
    // caller's. After OK that polygon alone is assigned back.
    auto& outlinePage = sheet.AddPage<SPolygonPunktePage>(polygon, usedNames);
    sheet.AddPage<SPolygonStabePage>(outlinePage.Polygon());
    if (!sheet.DoModal()) return false;
    polygon.Assign(outlinePage.Polygon());
    return true;
}

// Lengths are held in metres and shown in centimetres: 0.25 gives "b = 25 cm".
QString LengthLine(const char* symbol, float length) { return Wording(Format("%s = %g cm", symbol, length * kCmPerM)); }

QString CountLine(const char* symbol, int count) { return Wording(Format("%s = %d", symbol, count)); }

// The ratio is already in percent and is not converted: 0.8 ends the line with "0.8 %".
QString RatioLine(TextId label, float ratio) { return Wording(Format("%s%g %%", LoadText(label), ratio)); }

// Gives two lines, or three under UserRatio, the one rule whose minimum ratio is shown.
QStringList LimitLines(const ReinforcementLimits& limits) {
    QStringList lines{Wording(LoadText(text::MinReinforcement) + " " + RuleText(limits.rule))};
    if (limits.rule == MinReinfRule::UserRatio) lines.append(RatioLine(text::MinRatioEquals, limits.minRatio));
    lines.append(RatioLine(text::MaxRatioEquals, limits.maxRatio));
    return lines;
}

}  // namespace

bool Edit(ZPLRQuerschnitt& section, bool offerWallRule, const NameList& usedNames, QWidget* parent) {
    const auto run = [&](SQuerschnittDlg&& dialog) { return EditDimensions(section, usedNames, std::move(dialog)); };
    // The casts are unchecked, so GetTyp must agree with the real class of the section. None has
    // no dialog and counts as cancelled.
    switch (section.GetTyp()) {
        case SectionType::Rechteck:
            return run(SRechteckDlg(static_cast<ZPLRRechteck&>(section), offerWallRule, parent));
        case SectionType::Kreis: return run(SKreisDlg(static_cast<ZPLRKreis&>(section), parent));
        case SectionType::Kreisring: return run(SKreisringDlg(static_cast<ZPLRKreisring&>(section), parent));
        case SectionType::Allgemein: return run(SAllgemeinDlg(static_cast<ZPLRAllgemein&>(section), parent));
        case SectionType::Polygon: return EditPolygon(static_cast<ZPLRPolygon&>(section), usedNames, parent);
        case SectionType::None: break;
    }
    return false;
}

// A failed dynamic_cast gives null and leads on to the next kind. A section that matches neither
// gets two empty lists.
SectionDialogTexts FillDialogTexts(const ZPLRQuerschnitt& section) {
    if (const auto* rectangle = dynamic_cast<const ZPLRRechteck*>(&section)) {
        return {{LengthLine("b", rectangle->b), LengthLine("h", rectangle->h), LengthLine("bBew", rectangle->edgeX),
                 LengthLine("hBew", rectangle->edgeY), CountLine("ZBb", rectangle->barsX),
                 CountLine("ZBh", rectangle->barsY)},
                LimitLines(rectangle->limits)};
    }
    if (const auto* circle = dynamic_cast<const ZPLRKreis*>(&section)) {
        return {{LengthLine("d", circle->d), LengthLine("bBew", circle->dd)}, LimitLines(circle->limits)};
    }
    return {};
}

}  // namespace colapp
