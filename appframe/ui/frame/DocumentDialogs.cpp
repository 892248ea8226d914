/*
 * Provides the dialogs for a position's name and text, the printed sections, the page margins and
 * the fonts. Margins and font heights are stored in paper units of a tenth of a millimetre, while
 * the user sees and types millimetres. The margin and font dialogs move their values through
 * DoDataExchange into their own copies; the other two read their widgets directly when the caller
 * asks for the result. PageSetupDlg::OnOK judges the copy, so the exchange has to have run before
 * it.
 */
#include "appframe/ui/frame/DocumentDialogs.h"

#include "appframe/core/Characters.h"
#include "appframe/core/Format.h"

namespace appframe {
namespace {

// The factor between a stored value and its field: a margin of 250 units appears as 25 mm.
constexpr double kMillimetresPerUnit = 0.1;
constexpr int kLongestPositionName = 80;

// Dividing gives the double nearest to the decimal value: 3 / 10 is 0.3, whereas 3 * 0.1 comes out
// slightly above it. Limits and messages are made with this.
constexpr double Millimetres(double paperUnits) { return paperUnits / 10; }

}  // namespace

PositionDlg::PositionDlg(const std::string& name, const std::string& text, QWidget* parent)
    : ZDlgBase("Position", parent), text_(new QPlainTextEdit(Wording(text))) {
    auto* grid = new FieldGrid;
    Body().addLayout(grid);
    name_ = grid->AddText("name", "&Name der Position:", "Steht als Titel über dem Dokument und im Kopf jeder Seite.");
    name_->setMaxLength(kLongestPositionName);
    name_->SetValue(name);

    auto* label = new QLabel("&Positionstext:");
    label->setBuddy(text_);
    text_->setObjectName("text");
    // Tab moves on to the next control instead of putting a tab character into the text.
    text_->setTabChangesFocus(true);
    // The limit for the name also serves as the width of the text field, about 80 average
    // characters.
    text_->setMinimumWidth(fontMetrics().averageCharWidth() * kLongestPositionName);
    SetHelp(*text_, "Freier Text, der am Anfang des Dokuments gedruckt wird.");
    Body().addWidget(label);
    Body().addWidget(text_);
}

// Tests the text one character at a time, so that the message can quote the first one that does
// not fit. In "Länge ≥ 5" the "ä" passes and the "≥" is refused, as Windows-1252 has no such
// character. An empty text passes.
bool PositionDlg::OnOK() {
    for (const char32_t character : DecodeUtf8(GetText())) {
        const std::string text = EncodeUtf8({&character, 1});
        if (!FitsWindows1252(text)) {
            return Refuse(*text_, Format("Das Zeichen „%s“ kann nicht im Dokument gespeichert werden.", text));
        }
    }
    return true;
}

SectionChoiceDlg::SectionChoiceDlg(const ZViewBase& pages, QWidget* parent)
    : ZDlgBase("Abschnitte auswählen", parent), sections_(new QListWidget) {
    constexpr QSize kListSize(380, 400);
    sections_->setObjectName("sections");
    sections_->setMinimumSize(kListSize);
    SetHelp(*sections_, "Nur die markierten Abschnitte werden angezeigt und gedruckt.");
    for (int number = 0; number < pages.GetSectionDefinitionCount(); ++number) {
        const ZSectionDefBase& section = *pages.GetSectionDefinition(number);
        if (section.IsHidden()) continue;
        auto* item = new QListWidgetItem(Wording(section.GetHeadlineString()), sections_);
        // Hidden sections get no row, so row and section number can drift apart: if section 1 is
        // hidden, row 1 stands for section 2. The number therefore travels with the item.
        item->setData(Qt::UserRole, number);
        item->setCheckState(section.IsTakenOut() ? Qt::Unchecked : Qt::Checked);
    }
    Body().addWidget(new QLabel("Diese Abschnitte werden gedruckt:"));
    Body().addWidget(sections_);

    const auto addButton = [this](const char* name, const char* label, Qt::CheckState state) {
        // A button with the reset role neither accepts nor rejects the dialog, so it stays open
        // after ticking.
        QPushButton* button = ButtonBox().addButton(label, QDialogButtonBox::ResetRole);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [this, state] { TickAll(state); });
    };
    addButton("all", "A&lle", Qt::Checked);
    addButton("none", "&Keine", Qt::Unchecked);
}

void SectionChoiceDlg::TickAll(Qt::CheckState state) {
    for (int row = 0; row < sections_->count(); ++row) sections_->item(row)->setCheckState(state);
}

// Hidden sections are missing from the map altogether; they are not entered as false. A caller has
// to tell "not offered" from "not ticked".
std::map<int, bool> SectionChoiceDlg::GetChoice() const {
    std::map<int, bool> choice;
    for (int row = 0; row < sections_->count(); ++row) {
        const QListWidgetItem& item = *sections_->item(row);
        choice[item.data(Qt::UserRole).toInt()] = item.checkState() == Qt::Checked;
    }
    return choice;
}

PageSetupDlg::PageSetupDlg(const PageSettings& settings, QWidget* parent)
    : ZDlgBase("Seite einrichten", parent), settings_(settings) {
    const Wording help = "Abstand des bedruckten Bereichs vom Rand des Blattes.";
    FieldGrid* grid = FieldGrid::InBox(Body(), "Seitenränder (DIN A4, Hochformat)");
    left_ = grid->AddNumber("left", "&Links:", "mm", help);
    right_ = grid->AddNumber("right", "&Rechts:", "mm", help);
    top_ = grid->AddNumber("top", "&Oben:", "mm", help);
    bottom_ = grid->AddNumber("bottom", "&Unten:", "mm", help);
}

// The pairs hold pointers, so writing through them reaches settings_ although the list itself is
// temporary. The lower limit is compared with the millimetres in the field and is converted to
// match.
void PageSetupDlg::DoDataExchange(DataExchange& exchange) {
    constexpr double kLeast = Millimetres(PageSettings::kMinMargin);
    for (const auto& [field, margin] : {std::pair{left_, &settings_.left}, std::pair{right_, &settings_.right},
                                        std::pair{top_, &settings_.top}, std::pair{bottom_, &settings_.bottom}}) {
        exchange.Number(*field, *margin, kMillimetresPerUnit)
            .AtLeast(kLeast, Format("Ein Rand muss mindestens %g mm breit sein.", kLeast));
    }
}

// Each margin can be valid alone and still leave too little room together with its opposite. The
// message gives what the two may take up at most: on a sheet 2100 units wide with a least printed
// width of 500, that would be 1600 units, or 160 mm. A printed area of exactly the least size is
// accepted.
bool PageSetupDlg::OnOK() {
    if (settings_.Rect().Width() < PageSettings::kMinWidth) {
        return Refuse(*left_, Format("Der linke und der rechte Rand dürfen zusammen höchstens %g mm breit sein.",
                                     Millimetres(kPaperWidth - PageSettings::kMinWidth)));
    }
    if (settings_.Rect().Height() < PageSettings::kMinHeight) {
        return Refuse(*top_, Format("Der obere und der untere Rand dürfen zusammen höchstens %g mm breit sein.",
                                    Millimetres(kPaperHeight - PageSettings::kMinHeight)));
    }
    return true;
}

DocumentSettingsDlg::DocumentSettingsDlg(const FontTable& fonts, QWidget* parent)
    : ZDlgBase("Schriften des Dokuments", parent), fonts_(fonts) {
    auto* grid = new QGridLayout;
    Body().addLayout(grid);
    grid->addWidget(new QLabel("Schriftart"), 0, 1);
    grid->addWidget(new QLabel("Höhe [mm]"), 0, 2);
    AddRow(*grid, FontIndex::Chapter, "chapter", "Titel:");
    AddRow(*grid, FontIndex::Headline, "headline", "Abschnittsüberschriften:");
    AddRow(*grid, FontIndex::Heading, "heading", "Tabellenköpfe:");
    AddRow(*grid, FontIndex::Body, "body", "Text und Tabellen:");
    AddRow(*grid, FontIndex::Caption, "caption", "Texte in Zeichnungen:");
    AddRow(*grid, FontIndex::Number, "number", "Zahlen in Zeichnungen:");
}

// Object names are built from the given name: "chapter" yields "chapterFace", "chapterHeight",
// "chapterBold" and "chapterItalic".
void DocumentSettingsDlg::AddRow(QGridLayout& grid, FontIndex font, const QString& name, const QString& label) {
    const Row row{font, new QComboBox, new NumberField(name + "Height"), new QCheckBox("fett"),
                  new QCheckBox("kursiv")};
    row.face->setObjectName(name + "Face");
    row.face->addItem("Liberation Sans", static_cast<int>(FontFace::Sans));
    row.face->addItem("Liberation Mono", static_cast<int>(FontFace::Mono));
    row.bold->setObjectName(name + "Bold");
    row.italic->setObjectName(name + "Italic");
    SetHelp(*row.height, "Höhe der Schrift; 3,5 mm entsprechen etwa 10 Punkt.");

    const int line = grid.rowCount();
    int column = 0;
    // The order here has to match the headings: the label in column 0, the face under "Schriftart"
    // in 1, the height under "Höhe [mm]" in 2. Adding the controls to the grid also hands them to
    // the dialog as their parent.
    for (QWidget* control : QWidgetList{new QLabel(label), row.face, row.height, row.bold, row.italic}) {
        grid.addWidget(control, line, column++);
    }
    rows_.push_back(row);
}

void DocumentSettingsDlg::DoDataExchange(DataExchange& exchange) {
    constexpr double kLeast = Millimetres(FontTable::kMinHeight);
    constexpr double kMost = Millimetres(FontTable::kMaxHeight);
    for (const Row& row : rows_) {
        // A reference into the dialog's own table, so the caller's fonts stay untouched until it
        // takes the copy. A height of 35 units is shown as 3.5 mm, and the limits below are in
        // millimetres too.
        Font& font = fonts_[row.font];
        exchange.Choice(*row.face, font.face);
        exchange.Number(*row.height, font.height, kMillimetresPerUnit)
            .Within(kLeast, kMost, Format("Die Schrifthöhe muss zwischen %g und %g mm liegen.", kLeast, kMost));
        // Undoes the rounding error of the change of unit, which could carry a limit past itself.
        font.height = std::round(font.height * 1000) / 1000;
        exchange.Check(*row.bold, font.bold);
        exchange.Check(*row.italic, font.italic);
    }
}

}  // namespace appframe
