#include "colapp/shell/StateDialogs.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "appframe/core/Format.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/Shell.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr int kTextColumns = 68;

QLabel* Paragraph(const Wording& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(kTextColumns * label->fontMetrics().averageCharWidth());
    return label;
}

}  // namespace

StateDlg::StateDlg(QStyle::StandardPixmap sign, const std::string& notice, QWidget* parent)
    : ZDlgBase(LoadText(text::CalculationStateCaption), parent, Buttons::Ok) {
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(sign).pixmap(style()->pixelMetric(QStyle::PM_MessageBoxIconSize)));
    QLabel* label = Paragraph(notice);
    label->setObjectName("notice");

    auto* row = new QHBoxLayout;
    row->addWidget(picture);
    row->addWidget(label, 1);
    Body().addLayout(row);
}

SResultsStaleDlg::SResultsStaleDlg(const std::string& position, QWidget* parent)
    : StateDlg(QStyle::SP_MessageBoxWarning,
               Format("%s  %s  %s", LoadText(text::ResultsStaleBefore), position, LoadText(text::ResultsStaleAfter)),
               parent) {}

void StateDlg::AddMessage(const std::string& message) {
    auto* lines = new QPlainTextEdit(Wording(message));
    lines->setObjectName("message");
    lines->setReadOnly(true);
    Body().addWidget(lines, 1);
}

SResultsValidDlg::SResultsValidDlg(const std::string& position, const std::vector<Finding>& findings, QWidget* parent)
    : StateDlg(findings.empty() ? QStyle::SP_MessageBoxInformation : QStyle::SP_MessageBoxWarning,
               findings.empty() ? Format("%s  %s", LoadText(text::ResultsValidBefore), position)
                                : Format(NoticeOf(OverallKind(findings)), position),
               parent) {
    if (!findings.empty()) AddMessage(FindingsMessage(findings));
}

SCalcMessagesDlg::SCalcMessagesDlg(const std::string& position, const std::string& message, QWidget* parent)
    : StateDlg(QStyle::SP_MessageBoxCritical, Format(text::NotCalculated, position), parent) {
    AddMessage(message);
}

SMethodDlg::SMethodDlg(QWidget* parent)
    : ZDlgBase(Wording(text::MethodTitle), parent, Buttons::Ok), methods_(new QListWidget) {
    const auto add = [this](CalculationMethod method, TextId name, TextId help) {
        auto* item = new QListWidgetItem(Wording(name), methods_);
        item->setData(Qt::UserRole, static_cast<int>(method));
        item->setWhatsThis(Wording(help));
    };
    add(CalculationMethod::General, text::GeneralMethod, text::GeneralMethodHelp);
    add(CalculationMethod::ModelColumn, text::ModelColumnMethod, text::ModelColumnMethodHelp);
    methods_->setObjectName("methods");
    methods_->setSpacing(2);
    methods_->setMaximumHeight(4 * fontMetrics().lineSpacing());

    QLabel* description = Paragraph({});
    description->setAlignment(Qt::AlignTop);
    description->setMinimumHeight(3 * fontMetrics().lineSpacing());
    connect(methods_, &QListWidget::currentItemChanged, description,
            [description](QListWidgetItem* item) { description->setText(item ? item->whatsThis() : ""); });
    connect(methods_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    methods_->setCurrentRow(0);

    Body().addWidget(Paragraph(text::MethodIsFinal));
    Body().addWidget(methods_);
    Body().addWidget(description, 1);
}

CalculationMethod SMethodDlg::GetMethod() const {
    return static_cast<CalculationMethod>(methods_->currentItem()->data(Qt::UserRole).toInt());
}

bool SMethodDlg::OnOK() {
    if (!methods_->selectedItems().isEmpty()) return true;
    QApplication::beep();
    return false;
}

void SMethodDlg::reject() { QApplication::beep(); }

}  // namespace colapp
