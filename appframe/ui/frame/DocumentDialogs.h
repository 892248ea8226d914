#pragma once

// The dialogs of the printed document. Each works on a copy, which the caller takes after OK.

#include <QListWidget>
#include <QPlainTextEdit>
#include <map>

#include "appframe/page/ZViewBase.h"
#include "appframe/ui/dialogs/ZDlgBase.h"

namespace appframe {

// The position's name and its position text.
class PositionDlg : public ZDlgBase {
    Q_OBJECT

public:
    PositionDlg(const std::string& name, const std::string& text, QWidget* parent);

    std::string GetName() const { return name_->text().trimmed().toStdString(); }
    std::string GetText() const { return text_->toPlainText().toStdString(); }

protected:
    bool OnOK() override;

private:
    TextField* name_;
    QPlainTextEdit* text_;
};

// Which of the sections that the program shows are printed.
class SectionChoiceDlg : public ZDlgBase {
    Q_OBJECT

public:
    SectionChoiceDlg(const ZViewBase& pages, QWidget* parent);

    // By section number.
    std::map<int, bool> GetChoice() const;

private:
    void TickAll(Qt::CheckState state);

    QListWidget* sections_;
};

class PageSetupDlg : public ZDlgBase {
    Q_OBJECT

public:
    PageSetupDlg(const PageSettings& settings, QWidget* parent);

    const PageSettings& GetSettings() const { return settings_; }

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnOK() override;

private:
    PageSettings settings_;
    NumberField* left_;
    NumberField* right_;
    NumberField* top_;
    NumberField* bottom_;
};

// The fonts of the document.
class DocumentSettingsDlg : public ZDlgBase {
    Q_OBJECT

public:
    DocumentSettingsDlg(const FontTable& fonts, QWidget* parent);

    const FontTable& GetFonts() const { return fonts_; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    struct Row {
        FontIndex font;
        QComboBox* face;
        NumberField* height;
        QCheckBox* bold;
        QCheckBox* italic;
    };

    void AddRow(QGridLayout& grid, FontIndex font, const QString& name, const QString& label);

    FontTable fonts_;
    std::vector<Row> rows_;
};

}  // namespace appframe
