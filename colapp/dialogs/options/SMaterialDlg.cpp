/*
 * Shows the chosen concrete and reinforcing steel and lets the user replace them through ZMatDlg.
 * The constructor builds the boxes, and ShowMaterials brings names, law box and OK button in line
 * with the options, first on opening and again after each material choice. Changes stay in the
 * dialog's copy of the options, which the caller reads with GetOptions. The concrete's law is
 * exchanged with the radio buttons only if lawEnabled_ is set.
 */
#include "colapp/dialogs/options/SMaterialDlg.h"

#include <utility>

#include "appframe/ui/dialogs/materials/ZMatDlg.h"
#include "colapp/dialogs/pictures/Sketch.h"
#include "resources/colinput/InputDialogs.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr QSize kIconSize(32, 32);
constexpr int kNameCharacters = 26;

void DrawConcreteCube(Sketch& sketch) {
    // Top and right side are filled as one outline, then the front square is set against them. The
    // last line draws the edge between top and side, which would otherwise run together.
    sketch.Concrete(QList<QPointF>{{4, 11}, {11, 4}, {28, 4}, {28, 21}, {21, 28}, {21, 11}});
    sketch.Concrete(QRectF(4, 11, 17, 17));
    sketch.Line({21, 11}, {28, 4});
}

void DrawRibbedBar(Sketch& sketch) {
    sketch.Painter().fillRect(QRectF(2, 12, 28, 8), QColor(0x8f, 0xa8, 0xc8));
    for (double y : {12, 20}) sketch.Line({2, y}, {30, y});
    // Five slanted ribs, starting at x = 4, 9, 14, 19 and 24. Each reaches from y = 22 to y = 10
    // and so sticks out 2 units on both sides of the bar, which lies between 12 and 20.
    for (int x = 4; x < 28; x += 5) sketch.Line({static_cast<double>(x), 22}, {x + 4.0, 10});
}

// Adds a box with the material's name and the button that changes it; returns the name's label.
QLabel* AddMaterialBox(QBoxLayout& body, const char* title, const char* name, QAbstractButton* button) {
    auto* box = new QGroupBox(title);
    body.addWidget(box);
    auto* label = new QLabel;
    label->setObjectName(name);
    // Shows the name literally; by default QLabel would guess the format and might take a name as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    // Reserves room for about 26 characters, so that a short name does not make the fixed-size
    // window narrow.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * kNameCharacters);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    auto* row = new QHBoxLayout(box);
    row->addWidget(label, 1);
    row->addWidget(button);
    return label;
}

// kNoMaterialName is a marker in the options and is replaced here by a readable text; other names
// appear as they are.
Wording ShownName(const std::string& name) {
    return name == kNoMaterialName ? Wording(text::NoMaterialChosen) : Wording(name);
}

}  // namespace

SMaterialDlg::SMaterialDlg(ZPLR_BerechnungsOption options, bool lawEnabled, QWidget* parent)
    : ZDlgBase("Baustoffe", parent), options_(std::move(options)), lawEnabled_(lawEnabled) {
    auto* concrete = new ZBitmapButton("chooseConcrete", SketchArtwork(kIconSize, DrawConcreteCube),
                                       text::HelpChooseConcrete, "&Wählen…");
    auto* steel =
        new ZBitmapButton("chooseSteel", SketchArtwork(kIconSize, DrawRibbedBar), text::HelpChooseSteel, "Wäh&len…");
    concreteName_ = AddMaterialBox(Body(), "Beton", "concreteName", concrete);
    steelName_ = AddMaterialBox(Body(), "Betonstahl", "steelName", steel);
    connect(concrete, &QAbstractButton::clicked, this, &SMaterialDlg::OnConcrete);
    connect(steel, &QAbstractButton::clicked, this, &SMaterialDlg::OnSteel);

    // Created even without lawEnabled, since ShowMaterials uses laws_ unconditionally and merely
    // hides it.
    laws_ = new RadioGroup("Spannungsdehnungslinie des Betons (II. Ordnung)");
    laws_->setObjectName("laws");
    laws_->Add(ConcreteLaw::ParabolaRectangle, "parabolaRectangle", "&Parabel-Rechteck", text::HelpConcreteLaw);
    laws_->Add(ConcreteLaw::NonLinear, "nonLinear", "&EC2 4.2.1.3.3, Bild 4.1", text::HelpConcreteLaw);
    Body().addWidget(laws_);
    // Makes the window follow its layout, so it grows or shrinks when ShowMaterials shows or hides
    // the law box.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SMaterialDlg::DoDataExchange(DataExchange& exchange) {
    // Without the exchange the law in the options stays as the caller passed it.
    if (lawEnabled_) exchange.Choice(*laws_, options_.concreteLaw);
}

void SMaterialDlg::OnConcrete() {
    // An empty result leaves the concrete unchanged. The static_cast is not checked at run time:
    // it relies on ZMatDlg returning the same kind of material as the one it was given.
    if (const auto chosen = ZMatDlg::Create(options_.GetConcrete(), this)) {
        options_.SetConcrete(static_cast<const ZMatConcrete&>(*chosen));
    }
    ShowMaterials();
}

void SMaterialDlg::OnSteel() {
    if (const auto chosen = ZMatDlg::Create(options_.GetConcreteSteel(), this)) {
        options_.SetConcreteSteel(static_cast<const ZMatConcreteSteel&>(*chosen));
    }
    ShowMaterials();
}

// OK needs both materials, the law box just the concrete. With concrete chosen and steel still
// missing, the law can already be set if it is enabled, but OK stays off.
void SMaterialDlg::ShowMaterials() {
    const bool concreteChosen = options_.concreteName != kNoMaterialName;
    concreteName_->setText(ShownName(options_.concreteName));
    steelName_->setText(ShownName(options_.steelName));
    laws_->setVisible(lawEnabled_ && concreteChosen);
    EnableOk(concreteChosen && options_.steelName != kNoMaterialName);
}

}  // namespace colapp
