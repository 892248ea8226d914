#pragma once

#include <QTreeWidget>
#include <functional>
#include <map>

#include "appframe/loads/ZLoadManager.h"
#include "appframe/ui/dialogs/Artwork.h"

namespace appframe {

// A line of the load tree: the deepest member that is set is the line's own item, the others are what it lies in.
struct LoadTreePlace {
    ZActionBase* action = nullptr;
    ZLoadCaseEntry* loadCase = nullptr;
    ZLoadCaseEntry* entry = nullptr;  // the load case itself or one of its alternatives
    ZLoadBase* load = nullptr;

    bool operator==(const LoadTreePlace&) const = default;
};

// Shows the actions, load cases, alternatives and loads of a load manager, each with its icon and a description.
class LoadTree : public QTreeWidget {
    Q_OBJECT

public:
    using LoadDescriber = std::function<std::string(const ZLoadBase&)>;

    explicit LoadTree(LoadDescriber describe);

    void SetLoadIcon(int typeNumber, const Artwork& icon) { loadIcons_[typeNumber] = icon.ToIcon(); }

    // Shows the manager as it is now, with the focus on the place, or else on the line of the same rank as before.
    void Fill(ZLoadManager& manager, const LoadTreePlace& focus = {});
    // Empty in an empty tree.
    LoadTreePlace Focused() const;

    QSize sizeHint() const override;

private:
    struct Line {
        QTreeWidgetItem* item = nullptr;
        LoadTreePlace place;
    };

    QTreeWidgetItem* AddLine(QTreeWidgetItem* parent, const LoadTreePlace& place, const QIcon& icon,
                             const std::string& name, const std::string& description);
    QTreeWidgetItem* AddEntry(QTreeWidgetItem* parent, LoadTreePlace place);
    int FocusedRank() const;

    LoadDescriber describe_;
    std::map<int, QIcon> loadIcons_;
    std::vector<Line> lines_;  // from top to bottom
};

// The icons of the tree's own levels.
Artwork ActionArtwork(ActionKind kind);
Artwork AlternativeArtwork();

}  // namespace appframe
