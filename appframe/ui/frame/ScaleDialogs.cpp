/*
 * Two modal dialogs that each ask for one number, the scale of drawings or the value scale of a
 * diagram. The constructor stores the starting value and builds the fields; DoDataExchange then
 * ties field and member together and refuses 0 or less. The caller reads the result from the
 * getter once DoModal has returned true.
 */
#include "appframe/ui/frame/ScaleDialogs.h"

namespace appframe {
namespace {

constexpr const char* kNotPositive = "Der Maßstab muss größer als 0 sein.";

}  // namespace

ZScaleSettings::ZScaleSettings(Mode mode, double scale, QWidget* parent)
    : ZDlgBase("Maßstab", parent),
      scale_(scale),
      forAllSections_(mode == Mode::AllSections),
      allSectionsBox_(new QCheckBox("Für alle &Zeichnungen des Dokuments")) {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    scaleField_ = grid->AddNumber("scale", "&Maßstab  1 :", "", "Maßstab der Längen in Zeichnungen und Diagrammen.");
    allSectionsBox_->setObjectName("allSections");
    // With Mode::AllSections the box is greyed but forAllSections_ starts as true, so
    // IsForAllSections answers true without the user having a choice.
    allSectionsBox_->setEnabled(mode == Mode::OneOrAllSections);
    SetHelp(*allSectionsBox_, "Übernimmt den Maßstab in die Zeichnungen und Diagramme des gedruckten Dokuments.");
    Body().addWidget(allSectionsBox_);
}

void ZScaleSettings::DoDataExchange(DataExchange& exchange) {
    exchange.Number(*scaleField_, scale_).Above(0, kNotPositive);
    exchange.Check(*allSectionsBox_, forAllSections_);
}

ZScaleFactorSettings::ZScaleFactorSettings(double factor, QWidget* parent)
    : ZDlgBase("Wertemaßstab", parent), factor_(factor) {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    factorField_ = grid->AddNumber("factor", "&Wertemaßstab:", "cm je Einheit",
                                   "Länge auf dem Papier, mit der eine Einheit des Ergebnisses aufgetragen wird.");
}

void ZScaleFactorSettings::DoDataExchange(DataExchange& exchange) {
    exchange.Number(*factorField_, factor_).Above(0, kNotPositive);
}

}  // namespace appframe
