#pragma once

#include <QComboBox>
#include <functional>

#include "appframe/ui/dialogs/Artwork.h"
#include "appframe/ui/dialogs/CWGRIDControl.h"

namespace colapp {

// A grid whose rows the user inserts, appends and deletes, with buttons or by choosing their number.
class RowEditor : public QWidget {
public:
    struct Description {
        QString gridName;
        std::vector<appframe::GridColumn> columns;
        int maxRows;
        appframe::Wording countLabel;
        appframe::TextId gridHelp;
        appframe::TextId countHelp;
        appframe::TextId insertHelp;
        appframe::TextId appendHelp;
        appframe::TextId deleteHelp;
    };

    // Gives a new row its values. `previous` is the row that was current before, or -1.
    using RowFiller = std::function<void(int row, int previous)>;

    explicit RowEditor(Description description);

    appframe::CWGRIDControl& Grid() { return *grid_; }

    // Without a filler a new row holds zeros.
    void SetRowFiller(RowFiller filler) { fillRow_ = std::move(filler); }
    // Runs after the user changed a cell or the rows, and after Refresh.
    void SetChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    // To be called after code has changed the grid.
    void Refresh();

private:
    // Runs a command of the user, unless what is being typed is refused.
    void Run(const std::function<void()>& command);
    void AddRow(int row);
    void ChangeCount(int count);

    int maxRows_;
    appframe::CWGRIDControl* grid_;
    QComboBox* count_;
    appframe::ZBitmapButton* insert_;
    appframe::ZBitmapButton* append_;
    appframe::ZBitmapButton* delete_;
    RowFiller fillRow_;
    std::function<void()> changed_;
};

}  // namespace colapp
