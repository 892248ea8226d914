/*
 * Runs the dialogs that edit a section through a handful of numbers. The base class clones the
 * section, builds the name field and the dimension box, and the derived constructors add their
 * rows and, where the kind has them, the reinforcement limits. DoDataExchange ties the number
 * fields to the clone, with range checks on single values. OnOK then checks the clone for
 * contradictions between values and finally stores the rule and the name, so the values compared
 * must already have been read from the fields.
 */
#include "colapp/dialogs/sections/DimensionDialogs.h"

#include <QApplication>
#include <cstdint>

#include "appframe/core/Format.h"
#include "colapp/dialogs/sections/Centimetres.h"
#include "colapp/dialogs/sections/SectionArtwork.h"
#include "colapp/model/sections/SectionLimits.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/SectionDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

// Counts the bars of the whole section, corner bars once.
constexpr int kMaxRectangleBars = 100;
constexpr int kHintLines = 2;

// A length, unless the largest value and the unit of the field are given.
void ExchangePositive(DataExchange& exchange, NumberField& field, float& value, double scale = kCmPerM,
                      double largest = kMaxSectionLength, const char* unit = "cm") {
    exchange.Number(field, value, scale)
        .Above(0, text::MustBePositive)
        .AtMost(largest * scale, Format(text::SectionValueTooLarge, LimitText(largest * scale), unit));
}

NumberField* AddCover(FieldGrid& grid) {
    return grid.AddNumber("cover", "&Randabstand bBew", "cm", text::HelpRingDistance);
}

}  // namespace

// The derived constructors rely on this one having run: their initializers call Dimensions(), and
// Section() casts the clone made here, so its kind must be that of the section passed in.
SQuerschnittDlg::SQuerschnittDlg(const ZPLRQuerschnitt& section, QWidget* parent)
    : ZDlgBase(KindText(section.GetTyp()), parent), section_(section.Clone()) {
    auto* heading = new FieldGrid;
    Body().addLayout(heading);
    name_ = heading->AddText("name", "&Name", text::HelpSectionName);
    name_->SetValue(section.GetName());

    auto* row = new QHBoxLayout;
    Body().addLayout(row);
    dimensions_ = FieldGrid::InBox(*row, "Abmessungen");
    row->addWidget(new ZBitmap(SectionSketch(section.GetTyp())));
}

// The address of `limits` is kept for later exchanges, so it must belong to the clone and not to
// the section that the caller passed in.
void SQuerschnittDlg::AddLimits(ReinforcementLimits& limits, bool offerWallRule) {
    limits_ = &limits;
    // Built in place, because the constructor of LimitFields captures its own address in a signal
    // connection. A copy or move would leave that connection pointing at the old object.
    limitFields_.emplace(*FieldGrid::InBox(Body(), "Bewehrungsgehalt"), offerWallRule);
    // Comes before the hint is connected, so showing the stored rule does not yet bring up its
    // explanation.
    limitFields_->ShowRule(limits.rule);
    AddRuleHint();
}

// The chosen rule is explained while the user is in its box.
void SQuerschnittDlg::AddRuleHint() {
    auto* hint = new QLabel;
    hint->setObjectName("ruleHint");
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignTop);
    // Reserves the room of two lines even while the label is empty.
    hint->setMinimumHeight(kHintLines * fontMetrics().lineSpacing());
    Body().addWidget(hint);

    const auto explain = [this, hint] {
        if (const auto rule = limitFields_->ChosenRule()) hint->setText(Wording(RuleHint(*rule)));
    };
    QComboBox* box = &limitFields_->RuleBox();
    connect(box, &QComboBox::currentIndexChanged, hint, explain);
    // The application outlives the dialog. With the label as context object, Qt drops the
    // connection when the label is destroyed.
    connect(qApp, &QApplication::focusChanged, hint, [=](QWidget*, QWidget* focused) {
        if (focused == box) explain();
        // Only a line edit clears the hint. Focus that goes to a button or to the box's popup list
        // leaves it standing.
        if (qobject_cast<QLineEdit*>(focused)) hint->clear();
    });
}

// The rule is not exchanged here: ShowRule puts it in the box and StoreRule reads it back on OK. A
// kind that never called AddLimits has no limit fields to exchange.
void SQuerschnittDlg::DoDataExchange(DataExchange& exchange) {
    if (limitFields_) limitFields_->ExchangeRatios(exchange, *limits_);
    ExchangeDimensions(exchange);
}

bool SQuerschnittDlg::OnOK() { return Validate() && StoreSection(); }

// Stops at the first objection, so the user gets one message at a time.
bool SQuerschnittDlg::Validate() {
    if (!ValidateSectionName(*name_, forbiddenNames_)) return false;
    if (limitFields_ && !limitFields_->Validate(*limits_)) return false;
    return ValidateDimensions();
}

// StoreRule can still refuse, so it runs before the name is changed. The bounding box is updated
// once the clone holds accepted dimensions.
bool SQuerschnittDlg::StoreSection() {
    if (limitFields_ && !limitFields_->StoreRule(*limits_)) return false;
    section_->SetName(name_->Value());
    section_->UpdateBoundingBox();
    return true;
}

// Members are initialized in the order of their declaration in the class, and each call adds a
// row. Reordering the declarations would reorder the rows on the screen.
SRechteckDlg::SRechteckDlg(const ZPLRRechteck& section, bool offerWallRule, QWidget* parent)
    : SQuerschnittDlg(section, parent),
      width_(Dimensions().AddNumber("width", "&Breite b", "cm", text::HelpRectangleWidth)),
      height_(Dimensions().AddNumber("height", "&Dicke h", "cm", text::HelpRectangleHeight)),
      edgeX_(Dimensions().AddNumber("edgeX", "Randabstand in &x, bBew", "cm", text::HelpEdgeDistanceX)),
      edgeY_(Dimensions().AddNumber("edgeY", "Randabstand in &y, hBew", "cm", text::HelpEdgeDistanceY)),
      barsX_(Dimensions().AddNumber("barsX", "Stäbe je Seite b, ZBb", "Stück", text::HelpBarCountX)),
      barsY_(Dimensions().AddNumber("barsY", "Stäbe je Seite h, ZBh", "Stück", text::HelpBarCountY)) {
    AddLimits(Section<ZPLRRechteck>().limits, offerWallRule);
}

void SRechteckDlg::ExchangeDimensions(DataExchange& exchange) {
    auto& rectangle = Section<ZPLRRechteck>();
    ExchangePositive(exchange, *height_, rectangle.h);
    ExchangePositive(exchange, *width_, rectangle.b);
    ExchangePositive(exchange, *edgeY_, rectangle.edgeY);
    ExchangePositive(exchange, *edgeX_, rectangle.edgeX);
    // The bar counts have no limits of their own here. ValidateDimensions checks the smallest
    // count and the total.
    exchange.Number(*barsX_, rectangle.barsX);
    exchange.Number(*barsY_, rectangle.barsY);
}

bool SRechteckDlg::ValidateDimensions() {
    const auto& rectangle = Section<ZPLRRechteck>();
    // An edge distance of exactly half the side is refused too, since the bars of opposite faces
    // would then coincide: 20 cm is too much for a depth of 40 cm.
    if (2 * rectangle.edgeY >= rectangle.h) return Refuse(*edgeY_, text::EdgeDistanceYTooLarge);
    if (2 * rectangle.edgeX >= rectangle.b) return Refuse(*edgeX_, text::EdgeDistanceXTooLarge);
    if (rectangle.barsY < ZPLRRechteck::kMinBarsPerFace) return Refuse(*barsY_, text::TooFewBarsY);
    if (rectangle.barsX < ZPLRRechteck::kMinBarsPerFace) return Refuse(*barsX_, text::TooFewBarsX);

    // Each of the four corner bars belongs to two faces.
    const std::int64_t bars = 2 * (std::int64_t{rectangle.barsX} + rectangle.barsY) - 4;
    if (bars <= kMaxRectangleBars) return true;
    // Points to the larger of the two counts, or to barsY when they are equal.
    return Refuse(rectangle.barsY < rectangle.barsX ? *barsX_ : *barsY_, text::TooManyRectangleBars);
}

SKreisDlg::SKreisDlg(const ZPLRKreis& section, QWidget* parent)
    : SQuerschnittDlg(section, parent),
      diameter_(Dimensions().AddNumber("diameter", "&Durchmesser d", "cm", text::HelpOuterDiameter)),
      cover_(AddCover(Dimensions())) {
    AddLimits(Section<ZPLRKreis>().limits, false);
}

void SKreisDlg::ExchangeDimensions(DataExchange& exchange) {
    auto& circle = Section<ZPLRKreis>();
    ExchangePositive(exchange, *diameter_, circle.d);
    ExchangePositive(exchange, *cover_, circle.dd);
}

bool SKreisDlg::ValidateDimensions() {
    const auto& circle = Section<ZPLRKreis>();
    return 2 * circle.dd < circle.d || Refuse(*cover_, text::RingDistanceTooLarge);
}

SKreisringDlg::SKreisringDlg(const ZPLRKreisring& section, QWidget* parent)
    : SQuerschnittDlg(section, parent),
      diameter_(Dimensions().AddNumber("diameter", "Äußerer &Durchmesser da", "cm", text::HelpOuterDiameter)),
      innerDiameter_(Dimensions().AddNumber("innerDiameter", "&Innerer Durchmesser di", "cm", text::HelpInnerDiameter)),
      cover_(AddCover(Dimensions())) {
    AddLimits(Section<ZPLRKreisring>().limits, false);
}

void SKreisringDlg::ExchangeDimensions(DataExchange& exchange) {
    auto& annulus = Section<ZPLRKreisring>();
    ExchangePositive(exchange, *diameter_, annulus.da);
    ExchangePositive(exchange, *innerDiameter_, annulus.di);
    ExchangePositive(exchange, *cover_, annulus.dd);
}

bool SKreisringDlg::ValidateDimensions() {
    const auto& annulus = Section<ZPLRKreisring>();
    if (2 * annulus.dd >= annulus.da) return Refuse(*cover_, text::RingDistanceTooLarge);
    if (annulus.da <= annulus.di) return Refuse(*innerDiameter_, text::InnerDiameterTooLarge);
    // Meaningful only after the check above has made sure that the wall has a positive thickness.
    const double wall = (annulus.da - annulus.di) / 2;
    // Bars exactly on the inner face are refused despite float rounding. With da = 0.6, di = 0.4
    // and dd = 0.1, the computed wall exceeds dd by about 7e-9, and without the margin the section
    // would pass.
    return wall > annulus.dd + kLengthNoise || Refuse(*cover_, text::BarsInHole);
}

// This kind has no reinforcement limits and keeps the default ValidateDimensions, so its numbers
// are checked one by one but not against each other.
SAllgemeinDlg::SAllgemeinDlg(const ZPLRAllgemein& section, QWidget* parent)
    : SQuerschnittDlg(section, parent),
      area_(Dimensions().AddNumber("area", "&Fläche A", "cm²", text::HelpSectionArea)),
      inertiaX_(Dimensions().AddNumber("inertiaX", "Trägheitsmoment I&x", "cm⁴", text::HelpInertiaX)),
      inertiaY_(Dimensions().AddNumber("inertiaY", "Trägheitsmoment I&y", "cm⁴", text::HelpInertiaY)),
      width_(Dimensions().AddNumber("width", "Dicke in x, &b", "cm", text::HelpThicknessX)),
      height_(Dimensions().AddNumber("height", "Dicke in y, &h", "cm", text::HelpThicknessY)) {}

void SAllgemeinDlg::ExchangeDimensions(DataExchange& exchange) {
    auto& values = Section<ZPLRAllgemein>();
    // Areas scale with the square of the length and moments of inertia with its fourth power: 0.12
    // m² is shown as 1200 cm².
    ExchangePositive(exchange, *area_, values.A, kCm2PerM2, kMaxSectionArea, "cm²");
    ExchangePositive(exchange, *inertiaX_, values.Ix, kCm4PerM4, kMaxSectionInertia, "cm⁴");
    ExchangePositive(exchange, *inertiaY_, values.Iy, kCm4PerM4, kMaxSectionInertia, "cm⁴");
    ExchangePositive(exchange, *width_, values.b);
    ExchangePositive(exchange, *height_, values.h);
}

}  // namespace colapp
