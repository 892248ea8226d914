#include "appframe/ui/dialogs/FileDetails.h"

#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace appframe {
namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class FileDetailsInProgramLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant shown = QIdentityProxyModel::data(index, role);
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // What Qt leaves empty, such as the size of a folder, stays empty.
        if (role != Qt::DisplayRole || files == nullptr || shown.toString().isEmpty()) return shown;
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn: return QLocale().formattedDataSize(files->size(file));
            case kDateColumn: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            default: return shown;
        }
    }
};

}  // namespace

void ShowFileDetailsInProgramLocale(QFileDialog& dialog) {
    // A dialog of the desktop's own takes no model; the proxy then just stays unused.
    dialog.setProxyModel(new FileDetailsInProgramLocale(&dialog));
}

}  // namespace appframe
